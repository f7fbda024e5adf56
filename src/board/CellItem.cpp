#include "board/CellItem.h"
