// From the parsed description to the records of a window and its controls:
// every setting of a kind is read here, pictures are loaded and handlers bound.
#include <windows.h>

#include "platform/exui/ExUiInternal.h"

namespace ExUi {

namespace {

std::vector<HandlerEntry> gHandlers;

int32_t Clamped(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

// Loads the named pictures once per window; their records stay where the map
// put them, so controls keep plain pointers.
Truth ReadPictures(BlockReader& reader, const char* key, size_t count, HMODULE module,
                   SkinWindow& window, std::vector<const Picture*>& pictures) {
    std::vector<Text> names = reader.Words(key);
    if (names.size() != count) {
        reader.Fail(Text(key) + " 应有 " + std::to_string(count) + " 张图片");
        return 0;
    }
    for (const Text& name : names) {
        auto found = window.Pictures.find(name);
        if (found == window.Pictures.end()) {
            Picture picture;
            Text why;
            if (!LoadPicture(module, name, picture, why)) {
                reader.Fail(why);
                return 0;
            }
            found = window.Pictures.emplace(name, std::move(picture)).first;
        }
        pictures.push_back(&found->second);
    }
    return 1;
}

// An event key names exactly one handler of the kind the event calls.
template <typename Handler>
Handler Bind(BlockReader& reader, const char* event, Handler (*find)(const Text&)) {
    std::vector<Text> names = reader.Words(event);
    if (names.empty()) return nullptr;
    Handler handler = names.size() == 1 ? find(names[0]) : nullptr;
    if (handler == nullptr) reader.Fail(Text(event) + " 绑定了未知的处理程序 " + names[0]);
    return handler;
}

PlainHandler BindPlain(BlockReader& reader, const char* event) {
    return Bind(reader, event, FindPlainHandler);
}

MouseHandler BindMouse(BlockReader& reader, const char* event) {
    return Bind(reader, event, FindMouseHandler);
}

void ReadPlace(BlockReader& reader, int32_t& left, int32_t& top, int32_t& width, int32_t& height) {
    left = reader.Integer("左边", 0);
    top = reader.Integer("顶边", 0);
    width = reader.Integer("宽度", 0);
    height = reader.Integer("高度", 0);
    if (width <= 0 || height <= 0) reader.Fail("宽度和高度应大于 0");
}

COLORREF ReadColour(BlockReader& reader, const char* key) {
    std::vector<int32_t> rgb = reader.Integers(key, 3);
    if (rgb.empty()) return RGB(0, 0, 0);
    return RGB(Clamped(rgb[0], 0, 255), Clamped(rgb[1], 0, 255), Clamped(rgb[2], 0, 255));
}

void ReadFont(BlockReader& reader, Control& control) {
    control.FontName = reader.Quoted("字体");
    control.FontSize = reader.Integer("字号", 12);
    control.TextColour = ReadColour(reader, "文本颜色");
    control.Alignment = reader.Integer("对齐方式", 0);
}

void ReadWindowBlock(BlockReader& reader, SkinWindow& window) {
    int32_t left = 0, top = 0;  // the stored place is not used: the window opens centred
    ReadPlace(reader, left, top, window.Width, window.Height);
    window.Caption = reader.Quoted("标题");
    window.TaskbarButton = reader.Switch("任务栏按钮", 1);
    window.EscCloses = reader.Switch("Esc关闭", 1);
    window.Created = BindPlain(reader, "创建完毕");
}

void ReadSkinHostBlock(BlockReader& reader, HMODULE module, SkinWindow& window,
                       std::vector<const Picture*>& buttonPictures) {
    int32_t left, top, width, height;
    ReadPlace(reader, left, top, width, height);
    if (reader.Integer("边框类型", 3) != 3) reader.Fail("只支持边框类型 3");
    reader.Quoted("皮肤");
    std::vector<const Picture*> face;
    if (ReadPictures(reader, "皮肤图片", 1, module, window, face)) window.Face = face[0];
    window.ControlButtons = reader.Switch("控制纽可视", 1);
    reader.Quoted("缩小按钮皮肤");
    ReadPictures(reader, "缩小按钮图片", 2, module, window, buttonPictures);
    reader.Quoted("关闭按钮皮肤");
    ReadPictures(reader, "关闭按钮图片", 2, module, window, buttonPictures);
    // The face draws neither icon nor caption and the window keeps its size:
    // those settings are read so that the description stays complete.
    reader.Switch("图标可视", 0);
    reader.Switch("标题可视", 0);
    reader.Switch("可调整大小", 0);
    window.Draggable = reader.Integer("拖动模式", 4) != 0;
    window.Layered = reader.Switch("分层透明", 0);
    window.WindowOpacity = Clamped(reader.Integer("整窗透明度", 255), 0, 255);
    for (const char* limit : {"最小宽度", "最小高度", "最大宽度", "最大高度"}) reader.Integer(limit, -1);
}

struct KindName {
    const char* Name;
    Kind Type;
};

constexpr KindName kKinds[] = {
    {"ButtonEx", Kind::Button},           {"ImagebuttonEx", Kind::Imagebutton},
    {"ChoiceboxEx", Kind::Choicebox},     {"ProgressbarEx", Kind::Progressbar},
    {"LabelEx", Kind::Label},             {"EditboxEx", Kind::Editbox},
};

void ReadControlBlock(BlockReader& reader, Kind type, HMODULE module, SkinWindow& window,
                      Control& control) {
    control.Type = type;
    ReadPlace(reader, control.Left, control.Top, control.Width, control.Height);
    control.Visible = reader.Switch("可视EX", 1);
    control.Disabled = reader.Switch("禁止EX", 0);
    control.Opacity = Clamped(reader.Integer("透明度", 255), 0, 255);
    switch (type) {
    case Kind::Button:
        control.Caption = reader.Quoted("标题");
        reader.Quoted("皮肤");
        ReadPictures(reader, "图片", 3, module, window, control.Pictures);
        control.Click = BindPlain(reader, "左键单击");
        break;
    case Kind::Imagebutton:
        control.Checked = reader.Switch("选中", 0);
        ReadPictures(reader, "图片", 2, module, window, control.Pictures);
        control.Click = BindPlain(reader, "左键单击");
        break;
    case Kind::Choicebox:
        control.Checked = reader.Switch("选中", 0);
        control.Caption = reader.Quoted("标题");
        reader.Quoted("皮肤");
        ReadPictures(reader, "图片", 2, module, window, control.Pictures);
        break;
    case Kind::Progressbar:
        control.Minimum = reader.Integer("最小位置", 0);
        control.Maximum = reader.Integer("最大位置", 100);
        control.Position = reader.Integer("位置", 0);
        reader.Quoted("皮肤");
        ReadPictures(reader, "图片", 1, module, window, control.Pictures);
        if (control.Maximum <= control.Minimum) reader.Fail("最大位置应大于最小位置");
        break;
    case Kind::Editbox:
        control.Caption = reader.Quoted("内容");
        if (reader.Switch("是否容许多行", 0)) reader.Fail("编辑框只支持单行");
        control.LengthLimit = reader.Integer("最大容许长度", 0);
        if (reader.Integer("输入方式", 0) != 0) reader.Fail("只支持输入方式 0");
        control.LeftMargin = reader.Integer("左预留", 0);
        ReadFont(reader, control);
        break;
    case Kind::Label:
        control.Caption = reader.Quoted("标题");
        ReadFont(reader, control);
        control.Multiline = reader.Switch("容许多行", 0);
        if (reader.Integer("穿透模式", 0) != 0) reader.Fail("只支持穿透模式 0");
        control.Release = BindMouse(reader, "鼠标左键放开");
        break;
    case Kind::ControlButton:
        break;
    }
}

void Minimise(SkinWindow& window) { ShowWindow(window.Host, SW_MINIMIZE); }
void Close(SkinWindow& window) { RequestClose(window); }

// The skin's own minimise and close buttons, top right of the face.
void AddControlButtons(SkinWindow& window, const std::vector<const Picture*>& pictures) {
    if (pictures.size() != 4) return;
    void (*actions[2])(SkinWindow&) = {Minimise, Close};
    for (int i = 0; i < 2; ++i) {
        auto control = std::make_unique<Control>();
        control->Name = i == 0 ? "控制按钮缩小" : "控制按钮关闭";
        control->Type = Kind::ControlButton;
        control->Width = pictures[i * 2]->Width;
        control->Height = pictures[i * 2]->Height;
        control->Left = window.Width - control->Width * (2 - i);
        control->Top = 0;
        control->Visible = window.ControlButtons;
        control->Pictures = {pictures[i * 2], pictures[i * 2 + 1]};
        control->Action = actions[i];
        control->Window = &window;
        window.Controls.push_back(std::move(control));
    }
}

}  // namespace

void RegisterHandlers(const HandlerEntry* entries, int32_t count) {
    gHandlers.assign(entries, entries + (count > 0 ? count : 0));
}

PlainHandler FindPlainHandler(const Text& name) {
    for (const HandlerEntry& entry : gHandlers) {
        if (name == entry.Name) return entry.Plain;
    }
    return nullptr;
}

MouseHandler FindMouseHandler(const Text& name) {
    for (const HandlerEntry& entry : gHandlers) {
        if (name == entry.Name) return entry.Mouse;
    }
    return nullptr;
}

Truth BuildWindowRecord(std::vector<Block>& blocks, HMODULE module, SkinWindow& window, Text& error) {
    bool haveWindow = false, haveHost = false;
    std::vector<const Picture*> buttonPictures;
    for (Block& block : blocks) {
        BlockReader reader(block, error);
        Text type = reader.Words("类型").empty() ? Text() : FindSetting(block, "类型")->Value;
        if (type == "窗口" && !haveWindow) {
            haveWindow = true;
            window.Name = block.Name;
            ReadWindowBlock(reader, window);
        } else if (type == "WindowEx" && !haveHost) {
            haveHost = true;
            ReadSkinHostBlock(reader, module, window, buttonPictures);
        } else {
            const KindName* kind = nullptr;
            for (const KindName& candidate : kKinds) {
                if (type == candidate.Name) kind = &candidate;
            }
            if (kind == nullptr) {
                reader.Fail("未知或重复的类型: " + type);
                return 0;
            }
            auto control = std::make_unique<Control>();
            control->Name = block.Name;
            control->Window = &window;
            ReadControlBlock(reader, kind->Type, module, window, *control);
            window.Controls.push_back(std::move(control));
        }
        if (!reader.Finish()) return 0;
    }
    if (!haveWindow || !haveHost || window.Face == nullptr) {
        error = "窗口描述缺少窗口或皮肤";
        return 0;
    }
    AddControlButtons(window, buttonPictures);
    return 1;
}

}  // namespace ExUi
