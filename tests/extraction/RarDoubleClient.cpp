/*
 * Binds the tests to the extra exports of the recording library through four function pointers
 * resolved in the constructor. Play scripts an archive, the binding under test then calls the
 * library, and Calls or Functions read back what was recorded.
 */
#include "tests/extraction/RarDoubleClient.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
    FARPROC address = GetProcAddress(module, name);
    EXPECT_NE(address, nullptr) << name;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

}  // namespace

RarDoubleClient::RarDoubleClient() {
    // Loaded by the same full path the binding tries first; it stays loaded.
    LoadLibraryA((OwnExecutableFolder() + "\\unrar.dll").c_str());
    HMODULE module = GetModuleHandleA("unrar.dll");
    EXPECT_NE(module, nullptr) << "the double lies beside the test";
    mReset = Export<RarDoubleResetFunction>(module, "RarDoubleReset");
    mAddMember = Export<RarDoubleAddMemberFunction>(module, "RarDoubleAddMember");
    mCallCount = Export<RarDoubleCallCountFunction>(module, "RarDoubleCallCount");
    mCallAt = Export<RarDoubleCallAtFunction>(module, "RarDoubleCallAt");
}

void RarDoubleClient::Play(const RarDoubleScript& script, const std::vector<Text>& memberNames) {
    // The reset comes first because it empties the member list; the names then become members 1, 2
    // and so on, in vector order.
    mReset(&script);
    for (const Text& name : memberNames) mAddMember(name.data(), TextLength(name));
}

std::vector<RarDoubleCall> RarDoubleClient::Calls() const {
    std::vector<RarDoubleCall> calls;
    // Copied by value, since the pointer leads into a vector that later calls can reallocate.
    for (int32_t index = 0; index < mCallCount(); ++index) calls.push_back(*mCallAt(index));
    return calls;
}

std::vector<RarDoubleFunction> RarDoubleClient::Functions() const {
    std::vector<RarDoubleFunction> functions;
    for (const RarDoubleCall& call : Calls()) functions.push_back(call.Function);
    return functions;
}
