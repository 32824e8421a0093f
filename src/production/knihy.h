#pragma once
// The rules of the production books (basic filters, refresh statements),
// registered with the book base.
void RegistrujKnihyVyroby();
