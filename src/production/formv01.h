#pragma once
// The hidden production service form: the production parameters (V001) in TV001.
#include <QObject>
#include <memory>

namespace db { class Transaction; }

class TFormV01 : public QObject {
    Q_OBJECT
public:
    explicit TFormV01(QObject* parent = nullptr);
    ~TFormV01() override;
    bool NactiV001(bool otevrit);

private:
    std::unique_ptr<db::Transaction> TransV01;
    bool nacteno_ = false;
};

extern TFormV01* FormV01;
