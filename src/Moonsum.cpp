#include "Moonsum.h"

void ProvideServices() {}
