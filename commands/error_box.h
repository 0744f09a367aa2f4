#pragma once

#include <string>
#include <string_view>

// The text of the error box: ErrorBoxText("Floating point overflow") ->
// "Floating point overflow."; a message whose last character sorts at or before "." is kept.
std::string ErrorBoxText(std::string_view message);

// The application title from the executable's path: ApplicationTitle("/opt/Heat.Tool.EXE") ->
// "Heat". The file name is cut at its first "." and lower-cased after the first character.
std::string ApplicationTitle(std::string_view executablePath);
