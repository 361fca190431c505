#pragma once
// The encoding of texts stored in the program's files. The original platform
// wrote them in the Windows code page 1252; files written by earlier builds
// of this program may hold UTF-8. A stored text is shown as UTF-8 and kept
// byte for byte until the user edits it.

#include <string>
#include <string_view>

namespace qv {

// UTF-8 for showing: a text that already is valid UTF-8 stays as it is,
// any other is read as Windows-1252.
std::string StoredTextToUtf8(std::string_view stored);

// The character of one byte of Windows-1252; U+FFFD for the five bytes it
// leaves undefined.
char32_t Windows1252CodePoint(unsigned char byte);

// The bytes to store for a text the user typed (UTF-8): Windows-1252 when
// every character has a place in it, as the original platform writes,
// otherwise the UTF-8 itself.
std::string Utf8ToStoredText(std::string_view utf8);

// The bytes to store for a typed text in a field of `maxBytes` bytes before
// its terminator: cut by whole characters until they fit.
std::string StoredTextWithin(std::string_view typed, std::size_t maxBytes);

// The bytes to store for a text shown from `stored` and perhaps edited into
// `shown`: the stored bytes themselves while the text is unchanged.
std::string StoredTextAfterEdit(std::string_view stored, std::string_view shown,
                                std::size_t maxBytes);

}  // namespace qv
