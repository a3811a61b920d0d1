// Source compositions accepted in the state "MA", and the two thin link-group and function checks.
#include "validation/Faixas.h"
#include "validation/RegrasCadastro.h"

#include "platform/ValueText.h"

namespace {

// One row: group digit, two-digit codes and the details each of them takes (ascending).
struct TComposicaoMA {
    // Codigos and Detalhes are range lists that TFaixas expands. Each code pairs with each detail,
    // so {1, "90", "21-24"} stands for four compositions.
    int Grupo;
    const char *Codigos;
    const char *Detalhes;
};

// 2018 and 2019: "0.G.CC.DDDDDD"; from 2020: "0.G.CC.GCCDDDDDD".
const QVector<TComposicaoMA> &TabelaMA(int exercicio) {
    static const QVector<TComposicaoMA> t2018{
        {1, "0-2", "0"},    {1, "5", "15-16"},  {1, "14", "8-14"},  {1, "15", "49-53"}, {1, "16-19", "0"},
        {1, "22", "54-57"}, {1, "23", "54-57"}, {1, "24", "54-57"}, {1, "25", "54-57"}, {1, "29", "0"},
        {1, "30", "0"},     {1, "31", "0"},     {1, "40", "0"},     {1, "90", "21-24"}, {1, "91", "25-28"},
        {1, "92", "0"},     {1, "93", "0"},     {2, "3", "0"},      {2, "12", "0"},     {2, "13", "0"},
        {2, "92", "0"},     {2, "93", "0"},
    };
    static const QVector<TComposicaoMA> t2019{
        {1, "0-2", "0"},    {1, "5", "15-16"},  {1, "14", "1-2"},   {1, "15", "49-53"},   {1, "16-19", "0"},
        {1, "22", "54-57"}, {1, "23", "54-57"}, {1, "24", "54-57"}, {1, "25", "54-57"},   {1, "29", "0"},
        {1, "30", "0"},     {1, "31", "0"},     {1, "32", "0"},     {1, "35", "0-1, 99"}, {1, "40", "0"},
        {1, "90", "21-24"}, {1, "91", "25-28"}, {1, "92", "0"},     {1, "93", "0"},       {2, "0", "0"},
        {2, "3", "0"},      {2, "4", "0"},      {2, "12", "0"},     {2, "13", "0"},       {2, "92", "0"},
        {2, "93", "0"},
    };
    static const QVector<TComposicaoMA> t2020{
        {1, "0-2", "0"},      {1, "5", "15-16"},  {1, "14", "1-4"},   {1, "15", "49-59"}, {1, "16-19", "0"},
        {1, "22", "54-57"},   {1, "23", "54-57"}, {1, "24", "54-57"}, {1, "25", "54-57"}, {1, "29", "0-1"},
        {1, "30", "0"},       {1, "31", "0"},     {1, "32", "0-1"},   {1, "33", "0"},     {1, "34", "0"},
        {1, "35", "0-1, 99"}, {1, "36", "2"},     {1, "37", "0"},     {1, "40", "0"},     {1, "90", "21-24"},
        {1, "91", "25-28"},   {1, "92", "0"},     {1, "93", "0"},     {2, "0", "0"},      {2, "3", "0"},
        {2, "4", "0"},        {2, "12", "0"},     {2, "13", "0"},     {2, "24", "54-55"}, {2, "92", "0"},
        {2, "93", "0"},
    };
    // Any exercise other than 2018 and 2019 gets the 2020 table, so Composicoes also lists it for
    // later years, while Composicao_valida stops checking after 2020.
    return exercicio == 2018 ? t2018 : exercicio == 2019 ? t2019 : t2020;
}

// Expands the rows in table order. Row {1, "5", "15-16"} gives "0.1.05.000015" and "0.1.05.000016"
// in 2019, and "0.1.05.105000015" and "0.1.05.105000016" in 2020.
QStringList ListaMA(int exercicio) {
    QStringList l;
    for (const TComposicaoMA &r : TabelaMA(exercicio)) {
        for (qint64 cc : TFaixas(r.Codigos).Valores()) {
            const QString codigo = QStringLiteral("%1").arg(cc, 2, 10, QLatin1Char('0'));
            for (qint64 d : TFaixas(r.Detalhes).Valores()) {
                QString detalhe = QStringLiteral("%1").arg(d, 6, 10, QLatin1Char('0'));
                // The repeated group and code make the detail nine digits long, the width
                // Composicao_valida pads FONRO to for 2020. The two must change together.
                if (exercicio >= 2020)
                    detalhe = QString::number(r.Grupo) + codigo + detalhe;
                l << QStringLiteral("0.%1.%2.%3").arg(r.Grupo).arg(codigo, detalhe);
            }
        }
    }
    return l;
}

// Pads the caller's own string and returns a copy of it. An empty value becomes all zeros, and one
// already long enough stays as it is.
QString PreencheZeros(QString &valor, int tamanho) {
    while (valor.size() < tamanho)
        valor.prepend(QLatin1Char('0'));
    return valor;
}

} // namespace

std::optional<QStringList> TRegrasCadastro::Composicoes(const QString &UF) const {
    // The state is tested before Mexer is converted, so a non-numeric exercise raises
    // EConvertError for "MA" only. No value means there is no list to check against, which is not
    // the same as an empty list.
    if (UF != QLatin1String("MA"))
        return std::nullopt;
    const int ano = Exercicio();
    if (ano < 2018)
        return std::nullopt;
    return ListaMA(ano);
}

// Outside "MA" and 2018 to 2020 everything passes and the arguments stay untouched. Otherwise the
// four parts come back zero-padded to the caller, even when the answer is false. In 2019 the parts
// "0", "1", "5", "15" become "0.1.05.000015", which is listed. In 2020 the same detail becomes
// "000000015" and is refused, since the full "105000015" is needed.
bool TRegrasCadastro::Composicao_valida(QString &Foniduso, QString &FONGRUPO, QString &Foncodigo,
                                        QString &FONRO) const {
    if (!Uf("MA"))
        return true;
    const int ano = Exercicio();
    if (ano < 2018 || ano > 2020)
        return true;
    const QString composicao = PreencheZeros(Foniduso, 1) + QLatin1Char('.') + PreencheZeros(FONGRUPO, 1) +
                               QLatin1Char('.') + PreencheZeros(Foncodigo, 2) + QLatin1Char('.') +
                               PreencheZeros(FONRO, ano == 2020 ? 9 : 6);
    const std::optional<QStringList> lista = Composicoes(m_e.UF);
    return lista && lista->contains(composicao);
}

QString TRegrasCadastro::Composicao_valida_string(const QString &Desdobro) const {
    const std::optional<QStringList> lista = Composicoes(m_e.UF);
    if (!lista)
        return {};
    QString texto;
    int contador = 0;
    for (const QString &item : *lista) {
        // Desdobro matches anywhere in the composition, not just at its start; an empty one
        // selects the whole list.
        if (Desdobro.isEmpty() || item.contains(Desdobro)) {
            if (contador > 4) {
                texto += QLatin1Char('\r');
                contador = 0;
            }
            texto += item + QStringLiteral("  ");
        }
        // Items left out by the filter count too, so a row holds at most five items and can hold
        // fewer.
        ++contador;
    }
    return texto;
}

bool TRegrasCadastro::VALIDA_VINGRUPO(const QString &VINGRUPO) const {
    // A blank group is refused here, before VERIFICA_GRUPO_VINCULO sees it. Any other value is
    // passed on untrimmed.
    if (VINGRUPO.trimmed().isEmpty())
        return false;
    return VERIFICA_GRUPO_VINCULO(VINGRUPO);
}

// Accepts any pair; neither argument is read.
bool TRegrasCadastro::VALIDA_FUNCAOSUBFUNCAO(const QString &, const QString &) const {
    return true;
}
