#pragma once
// Registers every module's book descriptors and the rules of its books' tables;
// the start-up calls it once before the main menu is built and the first book
// opens (calling it again is harmless).
void RegistrujKnihyModulu();
