#include "render/wu_line.h"
// Placeholder: being written.
