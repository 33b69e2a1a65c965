// The party's content: the skill table, the achievement table, the party panel images, the portraits of event
// speaker 100 and the town's achievement icon.
#pragma once

#include <string>

namespace kit {

class Output;

void WritePartyContent(Output& out);
// The same into <gameDir>/Content/... (gameDir is the folder GenerateContent writes into); false with a message in
// *error when something cannot be written.
bool WritePartyContent(const std::string& gameDir, std::string* error);

} // namespace kit
