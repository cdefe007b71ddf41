// The stored window description: a UTF-8 text resource of blocks and
// "key = value" settings, read as GBK.
#include <windows.h>

#include <cstdlib>

#include "platform/exui/ExUiInternal.h"
#include "platform/TextConversion.h"

namespace ExUi {

namespace {

Text TrimBlanks(const Text& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == Text::npos) return Text();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

Text LineError(int32_t line, const Text& why) {
    return "第" + std::to_string(line) + "行: " + why;
}

bool ParseInteger(const Text& text, int32_t& value) {
    Text trimmed = TrimBlanks(text);
    if (trimmed.empty()) return false;
    char* end = nullptr;
    long parsed = strtol(trimmed.c_str(), &end, 10);
    if (*end != '\0') return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

}  // namespace

Text DescriptionText(const char* descriptionName, void* module) {
    HMODULE source = module != nullptr ? static_cast<HMODULE>(module) : GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(source, descriptionName, RT_RCDATA);
    if (resource == nullptr) return Text();
    HGLOBAL loaded = LoadResource(source, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return Text();
    // The description is stored as UTF-8 and read as the program's GBK.
    return GbkFromUtf8(static_cast<const char*>(bytes),
                       static_cast<int>(SizeofResource(source, resource)));
}

Truth ParseDescription(const Text& text, std::vector<Block>& blocks, Text& error) {
    blocks.clear();
    if (text.empty()) {
        error = "窗口描述为空或无法读取";
        return 0;
    }
    int32_t lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == Text::npos) end = text.size();
        Text line = TrimBlanks(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            Text name = line.size() > 2 && line.back() == ']' ? TrimBlanks(line.substr(1, line.size() - 2)) : Text();
            if (name.empty()) {
                error = LineError(lineNumber, "无法识别的块名: " + line);
                return 0;
            }
            for (const Block& block : blocks) {
                if (block.Name == name) {
                    error = LineError(lineNumber, "重复的块: " + name);
                    return 0;
                }
            }
            blocks.push_back(Block{name, lineNumber, {}});
            continue;
        }
        size_t equals = line.find('=');
        Text key = equals == Text::npos ? Text() : TrimBlanks(line.substr(0, equals));
        if (key.empty() || blocks.empty()) {
            error = LineError(lineNumber, "无法识别的行: " + line);
            return 0;
        }
        if (FindSetting(blocks.back(), key) != nullptr) {
            error = LineError(lineNumber, "重复的设置: " + key);
            return 0;
        }
        blocks.back().Settings.push_back(
            Setting{key, TrimBlanks(line.substr(equals + 1)), lineNumber, false});
    }
    return 1;
}

const Setting* FindSetting(const Block& block, const Text& key) {
    for (const Setting& setting : block.Settings) {
        if (setting.Key == key) return &setting;
    }
    return nullptr;
}

Setting* BlockReader::Take(const char* key) {
    for (Setting& setting : block_.Settings) {
        if (setting.Key == key) {
            setting.Used = true;
            return &setting;
        }
    }
    return nullptr;
}

void BlockReader::Fail(const Text& why) {
    if (failed_) return;
    failed_ = true;
    error_ = "[" + block_.Name + "] " + why;
}

int32_t BlockReader::Integer(const char* key, int32_t fallback) {
    Setting* setting = Take(key);
    if (setting == nullptr) return fallback;
    int32_t value = fallback;
    if (!ParseInteger(setting->Value, value)) Fail(LineError(setting->Line, Text(key) + " 不是整数"));
    return value;
}

Text BlockReader::Quoted(const char* key) {
    Setting* setting = Take(key);
    if (setting == nullptr) return Text();
    const Text& value = setting->Value;
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        Fail(LineError(setting->Line, Text(key) + " 应写在双引号中"));
        return Text();
    }
    return value.substr(1, value.size() - 2);
}

std::vector<int32_t> BlockReader::Integers(const char* key, size_t count) {
    std::vector<int32_t> values;
    Setting* setting = Take(key);
    if (setting == nullptr) return values;
    for (const Text& piece : Words(key)) {
        int32_t value = 0;
        if (!ParseInteger(piece, value)) break;
        values.push_back(value);
    }
    if (values.size() != count) {
        Fail(LineError(setting->Line, Text(key) + " 应有 " + std::to_string(count) + " 个整数"));
        values.assign(count, 0);
    }
    return values;
}

std::vector<Text> BlockReader::Words(const char* key) {
    std::vector<Text> words;
    Setting* setting = Take(key);
    if (setting == nullptr) return words;
    size_t start = 0;
    while (start <= setting->Value.size()) {
        size_t comma = setting->Value.find(',', start);
        if (comma == Text::npos) comma = setting->Value.size();
        Text word = TrimBlanks(setting->Value.substr(start, comma - start));
        if (word.empty()) {
            Fail(LineError(setting->Line, Text(key) + " 有空项"));
            return {};
        }
        words.push_back(word);
        start = comma + 1;
    }
    return words;
}

Truth BlockReader::Finish() {
    for (const Setting& setting : block_.Settings) {
        if (!setting.Used) Fail(LineError(setting.Line, "未知的设置: " + setting.Key));
    }
    return !failed_;
}

}  // namespace ExUi
