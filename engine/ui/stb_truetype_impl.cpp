// The one translation unit that compiles stb_truetype (the browser build has no libstb).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
