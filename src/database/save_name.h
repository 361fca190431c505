#pragma once
// The name a measurement is saved under in the database, the database
// location kept in the record, and the characters "Additional info" may not
// hold.

#include <string>
#include <string_view>

namespace qv {

// "BM3 ~1st IRON 05-03-24 ~making cans, trial.dat"
std::string ComposeDataFileName(std::string_view bodymaker, std::string_view positionName,
                                std::string_view dateText, bool makingCans,
                                std::string_view additionalInfo);

// The date text with its separators (characters 3 and 6) set to '-'.
std::string DashedDate(std::string_view dateText);

// "BM3,  L,  P", cut to at most 49 characters.
std::string ComposeLocationText(std::string_view bodymaker, std::string_view line,
                                std::string_view plant);

inline constexpr std::string_view kForbiddenInfoCharacters = "\\/:*?\"<>|~";

// The message of dialog 217.
std::string ForbiddenCharactersMessage();

// Removes every forbidden character; returns true when one was found.
bool RemoveForbiddenCharacters(std::string& text);

}  // namespace qv
