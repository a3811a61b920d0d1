#pragma once
// The generator over the shared writers: the common core with every file writer registered. Each
// exercise's class (TDmArqs_2026 ... ) derives from it with its own profile and registers over it the
// writers whose rules differ in its year.
#include "foundation/core/VerificacoesCadastro.h"
#include "generation/core/DmArqsBase.h"

#include <functional>

class TDmArqsEscritores : public TDmArqsBase {
    Q_OBJECT
public:
    // Legal text of a direct-procurement legal-basis code ("" when the code has none).
    static QString TextoFundamentoLegal(const QString &Codigo);

    // Where the registry-data validator comes from (EMP's binding-group check): by default the main
    // data module's; a run without a main data module has none, and every group is then valid, as
    // for a state without a list. Tests put their own here.
    std::function<std::shared_ptr<IVerificacoesCadastro>()> Verificacoes;
    // The program's version that the balance ISI record carries (the build's own; tests put theirs).
    std::function<QString()> VersaoPrograma;

protected:
    // The year's profile; the shared writers are registered here, the year's class then replaces
    // the writers that differ.
    TDmArqsEscritores(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
