/*
 * Destroys the window before the lock, so no second copy starts while it closes.
 */
#include "transfer/programqx.h"
#include <QLockFile>
#include "transfer/formqxol.h"

TProgramQx::TProgramQx() = default;
TProgramQx::~TProgramQx()
{
    okno.reset();
    zamek.reset();
}
TProgramQx::TProgramQx(TProgramQx&&) noexcept = default;
TProgramQx& TProgramQx::operator=(TProgramQx&&) noexcept = default;
