#include "ui/number_text.h"
// Placeholder: being written.
