#include "platform/shell/SpecialFolderTable.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/shell/ShellFunctions.h"

namespace {

using namespace ShellFunctions;

constexpr SpecialFolderRow kSpecialFolders[] = {
    {我的文档, FolderSource::Shell, CSIDL_PERSONAL},
    {我的收藏夹, FolderSource::Shell, CSIDL_FAVORITES},
    {系统桌面, FolderSource::Shell, CSIDL_DESKTOPDIRECTORY},
    {系统字体, FolderSource::Shell, CSIDL_FONTS},
    {开始菜单组, FolderSource::Shell, CSIDL_STARTMENU},
    {程序组, FolderSource::Shell, CSIDL_PROGRAMS},
    {启动组, FolderSource::Shell, CSIDL_STARTUP},
    {程序数据目录, FolderSource::Shell, CSIDL_APPDATA},
    {Windows安装目录, FolderSource::WindowsFolder, 0},
    {Windows系统目录, FolderSource::SystemFolder, 0},
    {临时文件目录, FolderSource::TemporaryFolder, 0},
    {kInternetCacheFolder, FolderSource::Shell, CSIDL_INTERNET_CACHE},
};

}  // namespace

const SpecialFolderRow* FindSpecialFolder(int32_t folderNumber) {
    for (const SpecialFolderRow& row : kSpecialFolders) {
        if (row.Number == folderNumber) return &row;
    }
    return nullptr;
}
