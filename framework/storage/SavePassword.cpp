/*
 * Returns a view of the password the build defines.
 */
#include "framework/storage/SavePassword.h"

std::string_view SavePassword() { return BILLIARDS_SAVE_PASSWORD; }
