#pragma once
#include "shared/context/globaly.h"
// The hidden production service form: the production parameters (V001) in TV001.
// The production module keeps no code-list cache of its own.
#include <memory>
#include "shared/context/modulforma.h"

class TFormV01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormV01(QObject* parent = nullptr);
    ~TFormV01() override;
    bool NactiV001(bool otevrit);
    // The row, reread.
    bool NactiParametry() override;

private:
    std::unique_ptr<db::Transaction>& TransV01 = transakce_;
    bool nacteno_ = false;
};

