/*
 * Splits dotted expense categories into levels and writes them, like revenue codes, in the form a
 * state expects. The plain-digit forms draw on a per-state table that is parsed on first use and
 * then shared for the rest of the run. A broken table therefore raises from the first conversion
 * that needs it, not at start-up.
 */
#include "chart_of_accounts/PCASPCodigos.h"

#include "chart_of_accounts/PCASPRecursos.h"

#include "platform/ValueText.h"

#include <QFile>
#include <QRegularExpression>

TCatec::TCatec(const QString &value) {
    if (value.isEmpty())
        return;
    // Blanks separate levels as points do.
    const QStringList partes = value.split(QRegularExpression(QStringLiteral("[. ]")));
    // The first five parts fill these in order and later ones are joined without a separator:
    // "3.1.90.11.01.02.03" gives Subdesdobro "0203". A short code leaves the remaining levels
    // empty.
    QString *campos[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (int i = 0; i < partes.size(); ++i) {
        if (i < 5)
            *campos[i] = partes[i];
        else
            Subdesdobro += partes[i];
    }
}

QString TCatec::ToString() const {
    // These four levels are written even when empty, so a category built from "3.1" comes out as
    // "3.1..".
    QString r =
        Categoria + QLatin1Char('.') + Grupo + QLatin1Char('.') + Modalidade + QLatin1Char('.') + Elemento;
    if (!Desdobro.isEmpty())
        r += QLatin1Char('.') + Desdobro;
    if (!Subdesdobro.isEmpty())
        r += QLatin1Char('.') + Subdesdobro;
    return r;
}

QString TCatec::ToString(TPCASPUF uf, const QString &) const {
    return Categoria + Grupo + Modalidade + Elemento + Desdobro +
           (Subdesdobro.isEmpty() ? TTabelasEstadosPCASP::Padrao().Subdesdobro[uf] : Subdesdobro);
}

QString TCodre::ToString(TPCASPUF uf, const QString &_Exerc) const {
    const int ano = StrToInt(_Exerc);
    const int coluna = ano >= 2021 ? 3 : ano >= 2019 ? 2 : ano == 2018 ? 1 : 0;
    QString digitos = Codre;
    digitos.remove(QLatin1Char('.'));
    // A code shorter than the state's length comes back whole, without padding.
    return digitos.left(TTabelasEstadosPCASP::Padrao().DigitosReceita[uf][coluna]);
}

TTabelasEstadosPCASP TTabelasEstadosPCASP::Ler(const QString &texto) {
    TTabelasEstadosPCASP t;
    std::array<bool, QuantidadeUFsPCASP> subdesdobro{}, receita{};
    auto erro = [](const QString &linha) {
        return EZuvError(QStringLiteral("Tabela de estados do PCASP inválida na linha \"%1\".").arg(linha));
    };
    for (const QString &bruta : texto.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linha.split(QLatin1Char(';'));
        const int uf = c.size() > 1 ? OrdemPCASPUF(c[1]) : -1;
        if (uf < 0)
            throw erro(linha);
        // The flags send a second row of the same kind for a state to the error branch. The
        // default digits may be empty, as long as the third field is there.
        if (c[0] == QLatin1String("SUBDESDOBRO") && c.size() == 3 && !subdesdobro[uf]) {
            t.Subdesdobro[uf] = c[2];
            subdesdobro[uf] = true;
        } else if (c[0] == QLatin1String("RECEITA") && c.size() == 6 && !receita[uf]) {
            for (int i = 0; i < 4; ++i)
                t.DigitosReceita[uf][i] = StrToInt(c[2 + i]);
            receita[uf] = true;
        } else {
            throw erro(linha);
        }
    }
    for (int uf = 0; uf < QuantidadeUFsPCASP; ++uf)
        if (!subdesdobro[uf] || !receita[uf])
            throw EZuvError(QStringLiteral("Tabela de estados do PCASP sem a linha de %1.")
                                .arg(PCASPUFToStr(static_cast<TPCASPUF>(uf))));
    return t;
}

const TTabelasEstadosPCASP &TTabelasEstadosPCASP::Padrao() {
    // If Ler raises, the static stays uninitialised and the next call tries again.
    static const TTabelasEstadosPCASP tabelas = Ler(TextoTabelaPCASP(
        QStringLiteral("TabelasEstados.txt"), QStringLiteral("Tabela de estados do PCASP não encontrada.")));
    return tabelas;
}

// Levels past the end of the digits stay empty. "3.3.90.30.01" gives C 3, G 3, M 90, E 30 and D
// 01.
TPartesCatec::TPartesCatec(const QString &catec) : Digitos(ApenasDigitos(catec)) {
    C = Digitos.mid(0, 1);
    G = Digitos.mid(1, 1);
    M = Digitos.mid(2, 2);
    E = Digitos.mid(4, 2);
    D = Digitos.mid(6, 2);
}
