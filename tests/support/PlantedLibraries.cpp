#include "tests/support/PlantedLibraries.h"

#include "tests/support/Scratch.h"

namespace PlantedLibraries {

const std::vector<std::string>& SystemNames() {
    static const std::vector<std::string> names = {
        "uxtheme.dll",   "dwmapi.dll",   "cryptbase.dll",  "propsys.dll",   "profapi.dll",
        "userenv.dll",   "winmm.dll",    "wintrust.dll",   "secur32.dll",   "sspicli.dll",
        "msimg32.dll",   "oleacc.dll",   "apphelp.dll",    "msctf.dll",     "textinputframework.dll",
        "dbghelp.dll",   "shfolder.dll", "linkinfo.dll",   "ntshrui.dll",   "cscapi.dll",
        "srvcli.dll",    "netapi32.dll", "mpr.dll",        "riched20.dll",  "msftedit.dll",
        "windowscodecs.dll", "dwrite.dll", "d2d1.dll",     "gdiplus.dll",   "winhttp.dll",
        "bcrypt.dll",    "ncrypt.dll",   "powrprof.dll",   "setupapi.dll",  "cfgmgr32.dll",
        "devobj.dll",    "wldp.dll",     "edputil.dll",    "sxs.dll",       "clbcatq.dll",
        "iertutil.dll",  "urlmon.dll",   "wininet.dll",    "scrrun.dll",    "wshom.ocx",
        "explorerframe.dll", "thumbcache.dll", "wtsapi32.dll", "dhcpcsvc.dll", "iphlpapi.dll",
        "version.dll",   "comctl32.dll", "winspool.drv",   "imm32.dll",     "zlib1.dll",
    };
    return names;
}

const std::vector<std::string>& LoadedByWineAtStart() {
    static const std::vector<std::string> names = {
        "shcore.dll",
        "compstui.dll",
    };
    return names;
}

bool PlantIn(const std::string& folder, const std::vector<std::string>& names) {
    const std::string marker = TestProgramFolder() + "\\planted.dll";
    for (const std::string& name : names) {
        if (!CopyFileA(marker.c_str(), (folder + "\\" + name).c_str(), FALSE)) return false;
    }
    return true;
}

std::vector<std::string> Markers(const std::string& folder) { return FolderEntries(folder, "*.loaded*"); }

}  // namespace PlantedLibraries
