#pragma once
// Registers the rules of every module's books with the book base; the
// start-up calls it once before the first book opens (calling it again is harmless).
void RegistrujKnihyModulu();
