// The tests' side of the recording unrar.dll that lies beside them.
#pragma once

#include <vector>

#include "tests/extraction/double/RarDouble.h"
#include "platform/Text.h"

class RarDoubleClient {
public:
    // Loads the double from the test's own folder, where the binding finds it.
    RarDoubleClient();

    // A fresh archive of the given members playing `script`.
    void Play(const RarDoubleScript& script, const std::vector<Text>& memberNames);

    std::vector<RarDoubleCall> Calls() const;
    std::vector<RarDoubleFunction> Functions() const;

private:
    RarDoubleResetFunction mReset = nullptr;
    RarDoubleAddMemberFunction mAddMember = nullptr;
    RarDoubleCallCountFunction mCallCount = nullptr;
    RarDoubleCallAtFunction mCallAt = nullptr;
};
