// The setup window's controls and properties by their stored names, and the
// accessors through which setup reads and writes them.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// The window and the resource that holds its description.
constexpr char 安装窗口[] = "SetupWindow";

constexpr char 窗口EX1[] = "窗口EX1";
constexpr char 按钮EX_安装按钮[] = "按钮EX_安装按钮";
constexpr char 按钮EX_立即体验[] = "按钮EX_立即体验";
constexpr char 进度条EX1[] = "进度条EX1";
constexpr char 编辑框EX_安装路径[] = "编辑框EX_安装路径";
constexpr char 图片按钮EX_浏览[] = "图片按钮EX_浏览";
constexpr char 选择框EX_系统桌面[] = "选择框EX_系统桌面";
constexpr char 选择框EX_开始菜单[] = "选择框EX_开始菜单";
constexpr char 标签EX1[] = "标签EX1";
constexpr char 标签EX2[] = "标签EX2";
constexpr char 标签EX3[] = "标签EX3";
constexpr char 标签EX4[] = "标签EX4";
constexpr char 标签EX5[] = "标签EX5";
constexpr char 标签EX6[] = "标签EX6";

constexpr char 内容[] = "内容";
constexpr char 位置[] = "位置";
constexpr char 选中[] = "选中";
constexpr char 可视EX[] = "可视EX";
constexpr char 禁止EX[] = "禁止EX";
constexpr char 左边[] = "左边";

namespace SetupWindow {

// A read gives the caller a text of its own; a write takes effect at once and
// the control redraws. Once the window is closed reads give "" or 0 and writes
// do nothing.
Text ReadText(const char* control, const char* property);
int32_t ReadInteger(const char* control, const char* property);
void WriteText(const char* control, const char* property, const Text& value);
void WriteInteger(const char* control, const char* property, int32_t value);

}  // namespace SetupWindow
