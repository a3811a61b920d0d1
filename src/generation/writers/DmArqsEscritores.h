#pragma once
// The generator over the shared writers: the common core with every file writer registered. Each
// exercise's class (TDmArqs_2026 ... ) derives from it with its own profile and registers over it the
// writers whose rules differ in its year.
#include "foundation/core/VerificacoesCadastro.h"
#include "generation/core/DmArqsBase.h"

#include <functional>

// How the repair of the court columns of the bank-account details works in a year (the defaults are
// 2026's).
struct TRegrasReparoContas {
    // The agencies of the register and of the details are first filled with zeros to four digits.
    bool CompletaAgencias = true;
    // Only a detail without a type gets one; else every detail gets its type again, whatever it held.
    bool TipoSoDosSemTipo = false;
    // The prefixes of the type rule read as linked deposits and as investments (type "02").
    QString PrefixoVinculada = QStringLiteral("11441990");
    QString PrefixoAplicacao = QStringLiteral("111115");
    // The details without a real bank account (types "04" and "05") get as account number their court
    // detail (trimmed), else their court ledger account; else their account number is left alone.
    bool NumeroDasAplicacoes = false;
};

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
    // The year's rules of the bank-account repair (set by the year's registrations).
    TRegrasReparoContas ReparoContas;

protected:
    // The year's profile; the shared writers are registered here, the year's class then replaces
    // the writers that differ.
    TDmArqsEscritores(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner);
};
