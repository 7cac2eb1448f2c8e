// Creation of the five record files with their default records. Each prints
// "Creating RUMO.xxx file" and, once the file is closed, "　Done"; the
// messages say RUMO.xxx whatever the program is called.
#pragma once

#include "config/config_state.h"
#include "platform/utilities/console_output.h"

namespace rumo {

void CreateConfigFile(const ConfigFileNames& files, ConsoleOutput& console);
void CreateHostFile(const ConfigFileNames& files, ConsoleOutput& console);
void CreateForumFile(const ConfigFileNames& files, ConsoleOutput& console);
void CreateServiceFile(const ConfigFileNames& files, ConsoleOutput& console);
void CreateAptFile(const ConfigFileNames& files, ConsoleOutput& console);

}  // namespace rumo
