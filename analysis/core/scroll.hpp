// The console hook called after prompts and report blocks; it has no effect.
#pragma once

void SCROLL();
