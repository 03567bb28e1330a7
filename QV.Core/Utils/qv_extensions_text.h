#pragma once
// QVExtensions text helpers. Searches are ordinal; letters and case are ASCII.

#include <string>
#include <string_view>

namespace QV::Core::QVExtensions {

// "HelloWorld" -> "Hello World": a blank before each upper-case letter (after the first
// character) that does not already follow a blank.
std::string AddSpacesToSentence(std::string_view text);
// The text between the end of the first `a` and the start of the last `b`; empty when either is
// missing or nothing lies between.
std::string Between(std::string_view value, std::string_view a, std::string_view b);
// The text before the first `a`; empty when `a` does not occur.
std::string Before(std::string_view value, std::string_view a);
// The text after the last `a`; empty when `a` does not occur.
std::string After(std::string_view value, std::string_view a);
// Keeps "_", letters and digits, then applies FirstCharToUpper.
std::string RemoveSpecialCharacters(std::string_view text);
// Upper-cases a leading letter; any other leading character gets "_" put in front of the text.
std::string FirstCharToUpper(std::string_view text);
// True for "", "None", "none", "<default>" and "None/None".
bool IsNone(std::string_view text);
// 'A' to 'Z', uniformly.
char GetRandomLetter();
// Every "\" becomes "/", then every "//" becomes "/".
std::string FixAssetsPath(std::string_view path);

}  // namespace QV::Core::QVExtensions
