#include "Test.h"

void Test::mopen_Click() {}
