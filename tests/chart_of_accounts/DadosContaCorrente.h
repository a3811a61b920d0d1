#pragma once
// A data access for rules objects whose breakdowns the tests ask: one client record (with its company
// number, the MG special entity being 12345678/0001-90) and a state that keeps its own plan.
#include "support/FakePCASPDataAccess.h"

inline std::shared_ptr<TFakePCASPDataAccess> DadosContaCorrente(const char *cgc = "99999999/0001-00") {
    using TBase = TFakePCASPDataAccess::TBase;
    auto d = std::make_shared<TFakePCASPDataAccess>();
    d->Responder(TBase::Principal, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{1}});
    d->Responder(TBase::Principal, QStringLiteral("select cgc"), {QStringLiteral("CGC")},
                 {{QString::fromLatin1(cgc)}});
    d->Responder(TBase::Principal, QStringLiteral("from config_quva"), {QStringLiteral("VALOR")},
                 {{QStringLiteral("12345678/0001-90")}});
    d->Responder(TBase::PCASP, QStringLiteral("UTILIZA_RECEITA_PADRAO"),
                 {QStringLiteral("UTILIZA_RECEITA_PADRAO"), QStringLiteral("UTILIZA_DESPESA_PADRAO"),
                  QStringLiteral("UTILIZA_PLANO_PADRAO")},
                 {{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N")}});
    return d;
}
