#include "DemoComum.h"

#include "validation/RegrasCadastro.h"

namespace demo {

// The national-treasury source catalogue of the exercise (FONTE_STN), one row per code of the court's
// list, as the suite's catalogue seeding leaves it.
void FillContabilValidacao(TFDConnection &c, int ano) {
    for (const QString &codigo : TRegrasCadastro::CodigosSTNPontuados(ano))
        Insert(c, QStringLiteral("FONTE_STN"),
               {{QStringLiteral("FONTE_STN"), codigo},
                {QStringLiteral("NOME"), QStringLiteral("Fonte ") + codigo}});
}

} // namespace demo
