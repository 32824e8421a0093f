#pragma once
// The descriptors of the accounting books (the journal, the accounting code
// lists) and the rules of the accounting tables (basic filters, refresh
// statements, the approval rule of received invoices).
void RegistrujKnihyUcetnictvi();
