/*
 * Holds the rules of the send screens as static functions without state, so that they run without
 * a window. One group turns header fields into dataset filter text, and FiltrarMarcadosVisiveis
 * applies such filters to narrow a list to its ticked rows. The other group decides whether a send
 * or homologation may go on, asking the user through callbacks the caller supplies.
 */
#include "court/transmissao/RegrasTransmissao.h"

#include "foundation/data/ClientDataSet.h"

#include <QRegularExpression>

QStringList TRegrasTransmissao::Anos() {
    QStringList anos;
    // The exercises the court screens send: a later current year is not among them.
    for (int a = 2026; a >= 2015; --a)
        anos << QString::number(a);
    return anos;
}

// The comparison is strict: "2022" gives false and " 2023 " gives true. An empty or non-numeric
// year fails the conversion and gives false.
bool TRegrasTransmissao::ModoPedidos(const QString &ano) {
    bool ok = false;
    const int a = ano.trimmed().toInt(&ok);
    return ok && a > 2022;
}

namespace {
// A masked edit holding only its literals (or nothing) adds no part.
bool Preenchido(const QString &mascarado) {
    // An unfilled "9999/99" edit reads as blanks around the slash, which trims down to "/".
    const QString t = mascarado.trimmed();
    return !t.isEmpty() && t != QLatin1String("/");
}

// A part that meets no row.
QString NenhumaLinha(const QString &campo) {
    // The two conditions contradict each other, so no row passes. It needs no parentheses because
    // MontarFiltro joins its parts with AND alone.
    return campo + QStringLiteral(" IS NULL AND ") + campo + QStringLiteral(" IS NOT NULL");
}

// A box of numbers reaches the filter as the number it reads as; a text that is none meets no row
// (it never becomes part of the filter's text).
QString IgualNumero(const QString &campo, const QString &texto) {
    bool ok = false;
    // Printing the parsed number back normalizes the text: "007" on EMPRESA becomes EMPRESA = 7,
    // while "12a" fails to parse and selects no row.
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? campo + QStringLiteral(" = ") + QString::number(n) : NenhumaLinha(campo);
}
} // namespace

// Example: Entidade "5" with Licitacao "000012/24" gives EMPRESA = 5 AND PROCLIC = '000012/24'.
// With no field filled and ApenasEntidades false the result is an empty string. A chosen entity
// takes precedence over the Entidades list.
QString TRegrasTransmissao::MontarFiltro(const TFiltrosTransmissao &f) {
    QStringList partes;
    if (!f.Entidade.isEmpty()) {
        partes << IgualNumero(QStringLiteral("EMPRESA"), f.Entidade);
    } else if (f.ApenasEntidades) {
        QStringList codigos;
        for (const QString &e : f.Entidades) {
            bool ok = false;
            const qint64 codigo = e.trimmed().toLongLong(&ok);
            // Codes that are not numbers are skipped: "1", "x", "3" give EMPRESA IN (1, 3).
            if (ok)
                codigos << QString::number(codigo);
        }
        // no entity the user may see: no row
        partes << (codigos.isEmpty() ? NenhumaLinha(QStringLiteral("EMPRESA"))
                                     : QStringLiteral("EMPRESA IN (") + codigos.join(QStringLiteral(", ")) +
                                           QLatin1Char(')'));
    }
    if (Preenchido(f.Licitacao))
        partes << QStringLiteral("PROCLIC = ") + QuotedFilterStr(f.Licitacao.trimmed());
    if (Preenchido(f.Contrato))
        partes << f.CampoContrato + QStringLiteral(" = ") + QuotedFilterStr(f.Contrato.trimmed());
    if (Preenchido(f.Termo))
        partes << QStringLiteral("TERMO = ") + QuotedFilterStr(f.Termo.trimmed());
    if (!f.Empenho.trimmed().isEmpty())
        partes << IgualNumero(QStringLiteral("NEMPG"), f.Empenho);
    if (!f.Contratado.trimmed().isEmpty())
        partes << IgualNumero(QStringLiteral("CODIF"), f.Contratado);
    // The added % makes this a match on the start of the name. The document below works the same
    // way, and a % typed by the user stays in the pattern.
    if (!f.NomeContratado.trimmed().isEmpty())
        partes << QStringLiteral("CONTRATADONOME LIKE ") + QuotedFilterStr(f.NomeContratado.trimmed() + '%');
    if (!f.DocContratado.trimmed().isEmpty())
        partes << QStringLiteral("CPFCNPJ LIKE ") + QuotedFilterStr(f.DocContratado.trimmed() + '%');
    return partes.join(QStringLiteral(" AND "));
}

QString TRegrasTransmissao::FiltroRetificacao(const QString &siglaPrestacao, const QString &siglaLayout) {
    return QStringLiteral(" SIGLA_PRESTACAO = ") + QuotedFilterStr(siglaPrestacao) +
           QStringLiteral(" AND SIGLA_LAYOUT = ") + QuotedFilterStr(siglaLayout) + QLatin1Char(' ');
}

// Works in two passes. With a user filter EMPRESA = 5, the first pass shows ticked rows outside
// entity 5 and sets them to N; the second shows the ticked rows that remain. The user's filter is
// replaced, not restored, so the caller has to apply it again afterwards.
bool TRegrasTransmissao::FiltrarMarcadosVisiveis(TClientDataSet &ds, const QString &campo) {
    if (!ds.Active())
        return false;
    ds.CheckBrowseMode();
    const QString marcado = campo + QStringLiteral(" = 'S' ");
    // The user's filter is read before SetFilter overwrites it. When no filter is active no row is
    // hidden, and the first pass is skipped.
    const QString filtro = ds.Filtered() ? ds.Filter().trimmed() : QString();
    if (!filtro.isEmpty()) {
        ds.SetFiltered(false);
        ds.SetFilter(marcado + QStringLiteral("AND NOT (") + filtro + QLatin1Char(')'));
        ds.SetFiltered(true);
        // Each row leaves the view once unticked.
        while (!ds.IsEmpty()) {
            // The loop ends only because a posted N makes the row fail the filter; First() then
            // lands on the next hidden row.
            ds.First();
            ds.Edit();
            ds.FieldByName(campo).SetAsString(QStringLiteral("N"));
            ds.Post();
        }
    }
    ds.SetFiltered(false);
    ds.SetFilter(marcado);
    ds.SetFiltered(true);
    ds.First();
    return !ds.IsEmpty();
}

bool TRegrasTransmissao::ConfirmarAmbiente(bool programadorOuSuporte, TColareAmbiente ambiente,
                                           const std::function<bool(const QString &)> &perguntarSimNao) {
    // Other users, and other environments, go on without being asked.
    if (!programadorOuSuporte || ambiente != TColareAmbiente::Oficial)
        return true;
    return perguntarSimNao(kMsgAmbienteOficial);
}

bool TRegrasTransmissao::ConfirmarHomologacao(const TCertificadoHomologacao &certificado,
                                              bool programadorOuSuporte, TColareAmbiente ambiente,
                                              const std::function<void(const QString &)> &avisar,
                                              const std::function<bool(const QString &, bool)> &perguntar) {
    // The A1 checks come first and any refusal ends the homologation before the environment
    // question. Other certificate types, and those with Kestrova set, go straight to that
    // question.
    if (!certificado.Kestrova && certificado.Tipo == QLatin1String("A1")) {
        if (certificado.Senha.trimmed().isEmpty()) {
            avisar(kMsgA1SemSenha);
            return false;
        }
        if (!perguntar(kMsgA1Confirmar, true))
            return false;
    }
    // Passes false as the default answer, so No is preselected here, whereas the A1 question above
    // preselects Yes.
    return ConfirmarAmbiente(programadorOuSuporte, ambiente,
                             [&](const QString &texto) { return perguntar(texto, false); });
}

QString TRegrasTransmissao::ErroCredencial(bool temRepresentacao, const QString &token) {
    // The missing representation is reported first, since the token belongs to it.
    if (!temRepresentacao)
        return kMsgSemRepresentacao;
    if (token.trimmed().isEmpty())
        return kMsgSemToken;
    return {};
}

bool TRegrasTransmissao::ColagemDocValida(const QString &texto) {
    // The pattern matches one character outside the accepted set, so a single such character
    // refuses the whole text. Blank text has no such character to find and is refused by the
    // separate test.
    static const QRegularExpression fora(QStringLiteral("[^0-9.%/-]"));
    return !texto.trimmed().isEmpty() && !fora.match(texto).hasMatch();
}

bool TRegrasTransmissao::TeclaDocValida(QChar c) {
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '/' || u == '%' || u == 8 || u == 22;
}
