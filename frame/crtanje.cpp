#include "crtanje.h"

#include "app/ModuleState.h"
#include "window/WindowServices.h"

void crtanje(ModuleState &, WindowServices &)
{
}
