// The settings file as start-up reads it into the boxes, then what start-up derives from them.
#include "commands/settings/Settings.h"

#include "FuzzCheck.h"
#include "commands/startup/Program.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    const std::string path = fuzz::Scratch().Write("Orivane.ini", fuzz::AsText(data, size));
    ScriptedServices services;
    Session s{services};
    WireEvents(s);
    s.DataFace().IniFileBox.SetText(path);
    if (GetIniSettings(s)) ApplyStartupSettings(s);
    return 0;
}
