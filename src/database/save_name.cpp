/*
 * Builds the texts a measurement is stored under: the data file name and the location line, plus
 * the check on typed additional information. ComposeDataFileName joins its parts unfiltered, so
 * cleaning by RemoveForbiddenCharacters has to come first. That also keeps '~', which sets off the
 * parts of the name, out of the typed text.
 */
#include "database/save_name.h"

#include "database/database_paths.h"

namespace qv {

std::string DashedDate(std::string_view dateText) {
    // Positions are counted in bytes, and a text too short to have one is left alone: "05/03/24"
    // becomes "05-03-24", "05/0" becomes "05-0".
    std::string date(dateText);
    if (date.size() > 2) date[2] = '-';
    if (date.size() > 5) date[5] = '-';
    return date;
}

std::string ComposeDataFileName(std::string_view bodymaker, std::string_view positionName,
                                std::string_view dateText, bool makingCans,
                                std::string_view additionalInfo) {
    std::string name(bodymaker);
    name += " ~";
    name += positionName;
    name += ' ';
    name += DashedDate(dateText);
    // With making cans the info follows a comma inside the same part; without it the info opens
    // its own " ~" part, as in "BM3 ~1st IRON 05-03-24 ~trial.dat".
    if (makingCans) {
        name += " ~making cans";
        if (!additionalInfo.empty()) {
            name += ", ";
            name += additionalInfo;
        }
    } else if (!additionalInfo.empty()) {
        name += " ~";
        name += additionalInfo;
    }
    return name + ".dat";
}

std::string ComposeLocationText(std::string_view bodymaker, std::string_view line,
                                std::string_view plant) {
    std::string text;
    const bool hasBodymaker = IsRealLevel(bodymaker);
    if (hasBodymaker) text += bodymaker;
    if (IsRealLevel(line) || IsRealLevel(plant)) {
        if (hasBodymaker) text += ",  ";
        if (IsRealLevel(line)) {
            text += line;
            if (IsRealLevel(plant)) {
                text += ",  ";
                text += plant;
            }
        } else {
            text += plant;
        }
    }
    if (text.size() > 49) {
        text.resize(49);
        // Never leave half of a multi-byte character at the end.
        std::size_t lead = text.size();
        while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
        // If a two-byte character starts at index 48, only its first byte survives the cut: 49 -
        // 48 = 1 is below the 2 needed, so the text shrinks to 48 bytes. A complete last character
        // stays.
        if (lead > 0 && static_cast<unsigned char>(text[lead - 1]) >= 0xC0) {
            const auto c = static_cast<unsigned char>(text[lead - 1]);
            const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (text.size() - (lead - 1) < need) text.resize(lead - 1);
        }
    }
    return text;
}

std::string ForbiddenCharactersMessage() {
    std::string text = "Must not contain any of the following characters ";
    for (const char c : kForbiddenInfoCharacters) {
        text += ' ';
        text += c;
    }
    return text;
}

bool RemoveForbiddenCharacters(std::string& text) {
    const auto before = text.size();
    std::erase_if(
        text, [](char c) { return kForbiddenInfoCharacters.find(c) != std::string_view::npos; });
    return text.size() != before;
}

}  // namespace qv
