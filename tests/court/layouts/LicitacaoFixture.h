#pragma once
// The bidding layouts on the layouts' fixture database plus the fixture bidding processes.
#include "LayoutFixture.h"

class LicitacaoTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        TSqlScript::Run(*conn, FixtureLicitacao(), QStringLiteral("licitacao"));
    }
    // Gives the module the recording error callback.
    template <class T> std::unique_ptr<T> Layout() {
        auto d = std::make_unique<T>(nullptr, contexto);
        d->SetAddLog([this](const QString &t, const QString &m, const QString &d2, const QString &s,
                            const QString &a) {
            erros.push_back({t, m, d2, s, a});
        });
        return d;
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const auto &e : erros)
            r << e.Msg;
        return r;
    }

    static QString FixtureLicitacao();
};
