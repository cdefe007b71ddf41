#include "setup/Handlers.h"

void OnInstallClicked() {}
