#pragma once
// The generator of the 2026 exercise: the common core with the 2026 profile. Its file writers are
// registered in the constructor as they are built; until then their files are simply not offered.
#include "foundation/core/VerificacoesCadastro.h"
#include "generation/core/DmArqsBase.h"

#include <functional>

class TDmArqs_2026 : public TDmArqsBase {
    Q_OBJECT
public:
    explicit TDmArqs_2026(const TContextoGeracao &contexto, QObject *owner = nullptr);

    // File lists of the 2026 layouts; every field keeps its width; planning placeholders; packing
    // offered even with errors.
    static TPerfilGeracao Perfil2026();

    // Legal text of a direct-procurement legal-basis code ("" when the code has none).
    static QString TextoFundamentoLegal(const QString &Codigo);

    // Where the registry-data validator comes from (EMP's binding-group check): by default the main
    // data module's; a run without a main data module has none, and every group is then valid, as
    // for a state without a list. Tests put their own here.
    std::function<std::shared_ptr<IVerificacoesCadastro>()> Verificacoes;
    // The program's version that the balance ISI record carries (the build's own; tests put theirs).
    std::function<QString()> VersaoPrograma;

protected:
    // For an exercise that keeps the 2026 layouts: its own profile, the 2026 writers registered; the
    // year's class then replaces the writers that differ.
    TDmArqs_2026(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
