#include "setup/Handlers.h"

#include "setup/Program.h"

const ExUi::HandlerEntry kSetupHandlers[] = {
    {"OnSetupWindowCreated", OnSetupWindowCreated, nullptr},
    {"OnInstallClicked", OnInstallClicked, nullptr},
    {"OnBrowseClicked", OnBrowseClicked, nullptr},
    {"OnCompanyLabelReleased", nullptr, OnCompanyLabelReleased},
    {"OnTryNowClicked", OnTryNowClicked, nullptr},
};
const int32_t kSetupHandlerCount = sizeof kSetupHandlers / sizeof kSetupHandlers[0];

void OnBrowseClicked() {}

void OnCompanyLabelReleased(int32_t, int32_t) {}

void OnTryNowClicked() {}
