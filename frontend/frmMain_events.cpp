#include "frmMain_events.h"

#include "frmMain.h"
#include "mdlMain_settings.h"

namespace frmMain {
namespace {

void cmdExit_Click() {}
void cmdCancel_Click() {}
void cmdUpdate_Click() {}
void cmdHelp_Click() {}
void mnuPConfig_Click() {}
void mnuPAbout_Click() {}
void mnuPExit_Click() { DestroyWindow(Window()); }
void lblHomePage_Click() {}
void lblEmail_Click() {}

struct CommandRow {
    ControlId id;
    void (*click)();
};

const CommandRow kCommands[] = {
    {cmdExit, cmdExit_Click},       {cmdCancel, cmdCancel_Click},   {cmdUpdate, cmdUpdate_Click},
    {cmdHelp, cmdHelp_Click},       {mnuPConfig, mnuPConfig_Click}, {mnuPAbout, mnuPAbout_Click},
    {mnuPExit, mnuPExit_Click},     {lblHomePage, lblHomePage_Click}, {lblEmail, lblEmail_Click},
};

}  // namespace

bool RunCommand(ControlId id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) {
            row.click();
            return true;
        }
    }
    return false;
}

void Form_Load() {
    StyleSettings settings{};
    LoadSettings(settings);
    SettingsToControls(settings);
}

void Form_Resize(UINT) {}

void Form_MouseMove(WPARAM, LPARAM) {}

void Form_Unload() {}

}  // namespace frmMain
