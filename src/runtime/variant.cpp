#include "runtime/variant.hpp"
