// The window layer inside the test process: the embedded description read
// back setting by setting, faulty descriptions refused, and the close hold.
#include <windows.h>

#include "tests/platform/exui/WindowFixture.h"

namespace {

using WindowFixture::SetupResources;

// Parses the description embedded in the module under "SetupWindow". A parse failure is recorded
// with EXPECT because a fatal ASSERT can't be used in a function that returns a value; the caller
// then goes on with whatever blocks came out.
std::vector<ExUi::Block> Blocks(HMODULE module) {
    std::vector<ExUi::Block> blocks;
    Text error;
    EXPECT_TRUE(ExUi::ParseDescription(ExUi::DescriptionText("SetupWindow", module), blocks, error)) << error;
    return blocks;
}

// One expected setting, with its value as the raw text the parser keeps. Text values therefore
// include their quotes, as in "\"宋体\"", while numbers, colours and handler names stand bare, as in
// 12 or 58, 58, 58.
struct StoredSetting {
    const char* Block;
    const char* Key;
    const char* Value;
};

// The settings of the window, its skin host and its controls as stored.
const StoredSetting kStored[] = {
    {"SetupWindow", "宽度", "615"}, {"SetupWindow", "高度", "475"},
    {"SetupWindow", "左边", "50"}, {"SetupWindow", "顶边", "50"},
    {"SetupWindow", "标题", "\"Dovrantel安装\""}, {"SetupWindow", "任务栏按钮", "1"},
    {"SetupWindow", "Esc关闭", "1"}, {"SetupWindow", "创建完毕", "OnSetupWindowCreated"},
    {"窗口EX1", "类型", "WindowEx"}, {"窗口EX1", "左边", "0"}, {"窗口EX1", "顶边", "0"},
    {"窗口EX1", "宽度", "60"}, {"窗口EX1", "高度", "60"}, {"窗口EX1", "边框类型", "3"},
    {"窗口EX1", "皮肤", "\"安装包\""}, {"窗口EX1", "缩小按钮皮肤", "\"控制按钮缩小\""},
    {"窗口EX1", "关闭按钮皮肤", "\"控制按钮关闭\""}, {"窗口EX1", "控制纽可视", "1"},
    {"窗口EX1", "图标可视", "0"}, {"窗口EX1", "标题可视", "0"}, {"窗口EX1", "可调整大小", "0"},
    {"窗口EX1", "拖动模式", "4"}, {"窗口EX1", "分层透明", "1"}, {"窗口EX1", "整窗透明度", "255"},
    {"窗口EX1", "最小宽度", "-1"}, {"窗口EX1", "最小高度", "-1"}, {"窗口EX1", "最大宽度", "-1"},
    {"窗口EX1", "最大高度", "-1"},
    {"按钮EX_安装按钮", "类型", "ButtonEx"}, {"按钮EX_安装按钮", "标题", "\"\""},
    {"按钮EX_安装按钮", "皮肤", "\"默认颜色按钮.ex\""}, {"按钮EX_安装按钮", "可视EX", "1"},
    {"按钮EX_安装按钮", "禁止EX", "0"}, {"按钮EX_安装按钮", "透明度", "255"},
    {"按钮EX_安装按钮", "左键单击", "OnInstallClicked"},
    {"按钮EX_立即体验", "类型", "ButtonEx"}, {"按钮EX_立即体验", "可视EX", "0"},
    {"按钮EX_立即体验", "皮肤", "\"默认颜色按钮.ex\""}, {"按钮EX_立即体验", "左键单击", "OnTryNowClicked"},
    {"进度条EX1", "类型", "ProgressbarEx"}, {"进度条EX1", "位置", "0"}, {"进度条EX1", "最小位置", "0"},
    {"进度条EX1", "最大位置", "100"}, {"进度条EX1", "皮肤", "\"默认颜色进度条\""},
    {"编辑框EX_安装路径", "类型", "EditboxEx"}, {"编辑框EX_安装路径", "内容", "\"安装路径\""},
    {"编辑框EX_安装路径", "是否容许多行", "0"}, {"编辑框EX_安装路径", "最大容许长度", "0"},
    {"编辑框EX_安装路径", "输入方式", "0"}, {"编辑框EX_安装路径", "左预留", "5"},
    {"编辑框EX_安装路径", "对齐方式", "0"}, {"编辑框EX_安装路径", "字体", "\"宋体\""},
    {"编辑框EX_安装路径", "字号", "12"}, {"编辑框EX_安装路径", "文本颜色", "58, 58, 58"},
    {"图片按钮EX_浏览", "类型", "ImagebuttonEx"}, {"图片按钮EX_浏览", "选中", "0"},
    {"图片按钮EX_浏览", "左键单击", "OnBrowseClicked"},
    {"选择框EX_系统桌面", "类型", "ChoiceboxEx"}, {"选择框EX_系统桌面", "选中", "1"},
    {"选择框EX_系统桌面", "透明度", "150"}, {"选择框EX_系统桌面", "标题", "\"\""},
    {"选择框EX_系统桌面", "皮肤", "\"半透明选择框\""},
    {"选择框EX_开始菜单", "类型", "ChoiceboxEx"}, {"选择框EX_开始菜单", "选中", "0"},
    {"选择框EX_开始菜单", "透明度", "150"}, {"选择框EX_开始菜单", "皮肤", "\"半透明选择框\""},
    {"标签EX1", "标题", "\"安装路径：\""}, {"标签EX1", "文本颜色", "58, 58, 58"},
    {"标签EX2", "标题", "\"创建快捷方式：\""}, {"标签EX2", "文本颜色", "58, 58, 58"},
    {"标签EX3", "标题", "\"系统桌面\""}, {"标签EX3", "文本颜色", "58, 58, 58"},
    {"标签EX4", "标题", "\"开始菜单\""}, {"标签EX4", "文本颜色", "58, 58, 58"},
    {"标签EX5", "标题", "\"Brenholt旗下产品\""}, {"标签EX5", "文本颜色", "128, 128, 128"},
    {"标签EX5", "对齐方式", "4"}, {"标签EX5", "容许多行", "1"},
    {"标签EX5", "鼠标左键放开", "OnCompanyLabelReleased"},
    {"标签EX6", "标题", "\"1.2版本\""}, {"标签EX6", "文本颜色", "128, 128, 128"},
};

// The check runs from the table to the description: each row of kStored must be found with the
// same text. An added block shows up in the count, but an added setting needs its own row here to
// be covered.
TEST_F(SetupResources, DescriptionHoldsEverySettingOfTheWindowAndItsControls) {
    std::vector<ExUi::Block> blocks = Blocks(module_);
    // Gives a pointer into blocks, or null when no block has that name. The pointer holds only
    // while blocks is left unchanged, as it is for the rest of this test.
    auto find = [&](const char* name) -> const ExUi::Block* {
        for (const ExUi::Block& block : blocks) {
            if (block.Name == name) return &block;
        }
        return nullptr;
    };
    EXPECT_EQ(blocks.size(), 15u);  // the window and its fourteen controls
    for (const StoredSetting& stored : kStored) {
        const ExUi::Block* block = find(stored.Block);
        // Fatal, because the lines below dereference the block and then the setting.
        ASSERT_NE(block, nullptr) << stored.Block;
        const ExUi::Setting* setting = ExUi::FindSetting(*block, stored.Key);
        ASSERT_NE(setting, nullptr) << stored.Block << " " << stored.Key;
        EXPECT_EQ(setting->Value, stored.Value) << stored.Block << " " << stored.Key;
    }
    // Common to the labels: 宋体 12, one line but EX5, alignment 12 but EX5, no pass-through.
    for (const char* label : {"标签EX1", "标签EX2", "标签EX3", "标签EX4", "标签EX5", "标签EX6"}) {
        const ExUi::Block* block = find(label);
        ASSERT_NE(block, nullptr);
        // Wrapping the label in Text compares the characters; two bare literals would compare
        // addresses. 标签EX5 is left out of the last two checks because kStored expects 4 and 1
        // there where the other labels have 12 and 0.
        bool company = Text(label) == "标签EX5";
        EXPECT_EQ(ExUi::FindSetting(*block, "类型")->Value, "LabelEx");
        EXPECT_EQ(ExUi::FindSetting(*block, "字体")->Value, "\"宋体\"");
        EXPECT_EQ(ExUi::FindSetting(*block, "字号")->Value, "12");
        EXPECT_EQ(ExUi::FindSetting(*block, "穿透模式")->Value, "0");
        if (!company) {
            EXPECT_EQ(ExUi::FindSetting(*block, "对齐方式")->Value, "12") << label;
            EXPECT_EQ(ExUi::FindSetting(*block, "容许多行")->Value, "0") << label;
        }
    }
}

// Each picture of the description is a straight-alpha 32-bit BMP of its role's size.
TEST_F(SetupResources, PicturesHaveTheSizesOfTheirRoles) {
    struct Size {
        const char* File;
        int32_t Width, Height;
    };
    // Two sizes are tied to other checks: face.bmp has the 615 by 475 that kStored gives as the
    // window's 宽度 and 高度, and the 595 columns of progress-fill.bmp are the bar width on which the
    // drawing test bases its columns 0 to 594.
    const Size sizes[] = {
        {"face.bmp", 615, 475},          {"minimize-normal.bmp", 50, 35}, {"minimize-hover.bmp", 50, 35},
        {"close-normal.bmp", 50, 35},    {"close-hover.bmp", 50, 35},     {"install-normal.bmp", 174, 46},
        {"install-hover.bmp", 174, 46},  {"install-disabled.bmp", 174, 46}, {"try-now.bmp", 174, 46},
        {"progress-fill.bmp", 595, 10},  {"browse-normal.bmp", 16, 16},   {"browse-hover.bmp", 16, 16},
        {"check-empty.bmp", 14, 14},     {"check-ticked.bmp", 14, 14},
    };
    for (const Size& size : sizes) {
        ExUi::Picture picture;
        Text error;
        // Fatal, since the size of a picture that did not load says nothing.
        ASSERT_TRUE(ExUi::LoadPicture(module_, size.File, picture, error)) << error;
        EXPECT_EQ(picture.Width, size.Width) << size.File;
        EXPECT_EQ(picture.Height, size.Height) << size.File;
    }
}

TEST_F(SetupResources, EmbeddedDescriptionBuildsWithSetupsHandlers) {
    Text error;
    EXPECT_TRUE(ExUi::CheckDescription("SetupWindow", error, module_)) << error;
}

// A fault of the description is refused with a reason, whatever it is.
TEST_F(SetupResources, FaultyDescriptionsAreRefused) {
    // The rows below are edits of this text. Were it empty, the edits by replacement would have
    // nothing to change and would be refused for being empty, not for their own fault.
    Text good = ExUi::DescriptionText("SetupWindow", module_);
    ASSERT_FALSE(good.empty());
    // A description with one fault, and the name that is printed when it gets accepted.
    struct Fault {
        const char* What;
        Text Description;
    };
    // The replaced strings must match the embedded description to the letter, spaces around the
    // equals sign included; a replacement that finds nothing leaves a good description, and its
    // row fails as accepted. For the wrong kind of handler, OnTryNowClicked is a known name, but
    // it is registered as a handler without arguments, while the label's event takes one with the
    // mouse position.
    const Fault faults[] = {
        {"unreadable line", good + "\n这一行没有等号\n"},
        {"setting before any block", "键 = 1\n" + good},
        {"unknown handler", ReplaceText(good, "= OnBrowseClicked", "= OnBrowseClickd")},
        {"handler of the wrong kind", ReplaceText(good, "= OnCompanyLabelReleased", "= OnTryNowClicked")},
        {"unknown setting", good + "\n未知设置 = 1\n"},
        {"unknown kind", ReplaceText(good, "= ImagebuttonEx", "= PicturebuttonEx")},
        {"missing picture", ReplaceText(good, "check-empty.bmp", "check-none.bmp")},
        {"wrong number of pictures", ReplaceText(good, "browse-normal.bmp, browse-hover.bmp", "browse-normal.bmp")},
        {"integer that is not one", ReplaceText(good, "左预留 = 5", "左预留 = 5px")},
        {"text without quotes", ReplaceText(good, "\"宋体\"", "宋体")},
        {"repeated block", good + "\n[标签EX6]\n类型 = LabelEx\n"},
        {"empty description", Text()},
    };
    // Blocks, window and error are made anew for each row, so a reason left by one fault can't
    // pass for the reason of the next.
    for (const Fault& fault : faults) {
        std::vector<ExUi::Block> blocks;
        ExUi::SkinWindow window;
        Text error;
        // A fault may surface in either stage. The record is built only when the text has parsed,
        // so error holds the reason of the stage that refused.
        bool accepted = ExUi::ParseDescription(fault.Description, blocks, error) &&
                        ExUi::BuildWindowRecord(blocks, module_, window, error);
        EXPECT_FALSE(accepted) << fault.What;
        EXPECT_FALSE(error.empty()) << fault.What;
    }
}

using CloseHoldTest = WindowFixture::LoadedWindow;

// The posted close is handled within a single ProcessPendingEvents call. The queued WM_QUIT must
// come from this close, because Reload removed an older one while loading the window.
TEST_F(CloseHoldTest, CloseWithoutHoldTakesEffectAtOnce) {
    PostMessageA(host_, WM_CLOSE, 0, 0);
    ProcessPendingEvents();
    EXPECT_FALSE(ExUi::WindowExists("SetupWindow"));
    EXPECT_TRUE(QuitQueued());
}

// Two nested holds show that holds are counted: the end of the inner one must leave the window
// open, and the end of the outer one must carry out the close that was asked for meanwhile.
TEST_F(CloseHoldTest, CloseDuringHoldWaitsForTheLastHoldToEnd) {
    using Request = void (*)(HWND host);
    // The close message and the Esc key are separate ways to ask for a close, and both must wait.
    // The host is passed as an argument because the second pass works on a newly loaded window.
    const Request requests[] = {
        [](HWND host) { PostMessageA(host, WM_CLOSE, 0, 0); },
        [](HWND host) { PostMessageA(host, WM_KEYDOWN, VK_ESCAPE, 0); },
    };
    for (Request request : requests) {
        // The first pass uses the window from SetUp. The second finds it closed and loads another;
        // Reload also takes out the WM_QUIT of the first pass, which would otherwise make the
        // check for no queued quit fail.
        if (!ExUi::WindowExists("SetupWindow")) Reload();
        {
            ExUi::CloseHold outer;
            {
                ExUi::CloseHold inner;
                // The request is handled while both holds are open, so it has to be remembered:
                // nothing asks for the close a second time.
                request(host_);
                ProcessPendingEvents();
                // The handler's work goes on: its window and controls still answer.
                EXPECT_TRUE(ExUi::WindowExists("SetupWindow"));
                ExUi::WriteInteger("SetupWindow", "进度条EX1", "位置", 50);
                EXPECT_EQ(ExUi::ReadInteger("SetupWindow", "进度条EX1", "位置"), 50);
            }
            EXPECT_TRUE(ExUi::WindowExists("SetupWindow")) << "an outer hold is still open";
            EXPECT_FALSE(QuitQueued());
        }
        // No events are processed between the end of the outer hold and this check, so the close
        // must happen as that hold ends and not in a later pass of the message loop.
        EXPECT_FALSE(ExUi::WindowExists("SetupWindow"));
        EXPECT_TRUE(QuitQueued());
        // Once closed, reads give 0 and writes do nothing.
        ExUi::WriteInteger("SetupWindow", "进度条EX1", "位置", 70);
        EXPECT_EQ(ExUi::ReadInteger("SetupWindow", "进度条EX1", "位置"), 0);
    }
}

// Esc reaches the hook for every window of the thread; one of another class
// whose window data means something else is no host and closes nothing.
TEST_F(CloseHoldTest, EscInAWindowOfAnotherClassClosesNothing) {
    // Created on the test's own thread, so the Esc posted to it passes through the same message
    // queue as messages for the setup window.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    // Read as a host's record, this data would close the setup window.
    ExUi::SkinWindow lookalike;
    // The record points at the real setup window, so that mistaking it for a host's record has a
    // visible effect: host_ would close and the checks below would fail.
    lookalike.Host = host_;
    SetWindowLongPtrA(other, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&lookalike));
    PostMessageA(other, WM_KEYDOWN, VK_ESCAPE, 0);
    ProcessPendingEvents();
    EXPECT_TRUE(IsWindow(other));
    EXPECT_TRUE(ExUi::WindowExists("SetupWindow"));
    EXPECT_FALSE(QuitQueued());
    // Destroyed while lookalike still exists, because the window's data points to it.
    DestroyWindow(other);
}

// A hold that ends without a request must not close anything by itself. Events are processed
// first, so that a close posted by the ending hold would have taken effect before the checks.
TEST_F(CloseHoldTest, HoldWithoutCloseLeavesTheWindowOpen) {
    { ExUi::CloseHold hold; }
    ProcessPendingEvents();
    EXPECT_TRUE(ExUi::WindowExists("SetupWindow"));
    EXPECT_FALSE(QuitQueued());
}

// Writes take effect at once and a text read is the reader's own.
TEST_F(CloseHoldTest, PropertiesReadBackWhatWasWritten) {
    ExUi::WriteText("SetupWindow", "编辑框EX_安装路径", "内容", "D:\\软件\\tolvan\\");
    Text first = ExUi::ReadText("SetupWindow", "编辑框EX_安装路径", "内容");
    EXPECT_EQ(first, "D:\\软件\\tolvan\\");
    // Changes only the local text. If the read had handed out the stored text itself, the next
    // read would end in x.
    first += "x";
    EXPECT_EQ(ExUi::ReadText("SetupWindow", "编辑框EX_安装路径", "内容"), "D:\\软件\\tolvan\\");

    // The checks ask the control's own window as well as the property store, so a write that is
    // merely remembered but not applied to the control fails here.
    HWND install = SetupWindowProbe::FindControl(host_, "按钮EX_安装按钮");
    ExUi::WriteInteger("SetupWindow", "按钮EX_安装按钮", "禁止EX", 1);
    EXPECT_TRUE(SetupWindowProbe::IsDisabled(install));
    ExUi::WriteInteger("SetupWindow", "按钮EX_安装按钮", "可视EX", 0);
    EXPECT_FALSE(SetupWindowProbe::IsShown(install));
    ExUi::WriteInteger("SetupWindow", "按钮EX_立即体验", "左边", 220);
    EXPECT_EQ(ExUi::ReadInteger("SetupWindow", "按钮EX_立即体验", "左边"), 220);
    // 按钮EX_立即体验 is stored with 可视EX 0, so this also shows that a hidden control can be found and
    // moved. The left edge written, 220, is measured from the window and not from the screen.
    EXPECT_EQ(SetupWindowProbe::PlaceInWindow(host_, SetupWindowProbe::FindControl(host_, "按钮EX_立即体验")).left, 220);
    ExUi::WriteInteger("SetupWindow", "进度条EX1", "位置", 37);
    EXPECT_EQ(SetupWindowProbe::ReadPosition(SetupWindowProbe::FindControl(host_, "进度条EX1")), 37);
    // An unknown control reads as 0 and an unknown property as the empty text, so a misspelt name
    // gives no error.
    EXPECT_EQ(ExUi::ReadInteger("SetupWindow", "没有的控件", "位置"), 0);
    EXPECT_EQ(ExUi::ReadText("SetupWindow", "按钮EX_安装按钮", "没有的属性"), "");
}

}  // namespace
