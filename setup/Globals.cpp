/*
 * Defines the install folder, null at first, and the website address.
 */
#include "setup/Globals.h"

Text InstallFolder;

const char kWebsiteAddress[] = "https://www.brenholt.example";
