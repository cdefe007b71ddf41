#include "tests/extraction/RarDoubleClient.h"

#include <gtest/gtest.h>

#include "tests/support/Modules.h"

RarDoubleClient::RarDoubleClient() {
    // Loaded once by the same full path the binding tries first; it stays loaded.
    static const LoadedModule library = LoadBesideTest("unrar.dll");
    HMODULE module = library.get();
    EXPECT_NE(module, nullptr) << "the double lies beside the test";
    mReset = BoundFunction<RarDoubleResetFunction>(module, "RarDoubleReset");
    mAddMember = BoundFunction<RarDoubleAddMemberFunction>(module, "RarDoubleAddMember");
    mCallCount = BoundFunction<RarDoubleCallCountFunction>(module, "RarDoubleCallCount");
    mCallAt = BoundFunction<RarDoubleCallAtFunction>(module, "RarDoubleCallAt");
    EXPECT_TRUE(mReset && mAddMember && mCallCount && mCallAt) << "the double exports its own functions";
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
