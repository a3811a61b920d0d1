#pragma once
// Small builders of the rules' SQL conditions over a caller's table alias. Every group is written in
// parentheses, so a condition keeps its grouping wherever the caller puts it.
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace pcasp {

// The table alias of a condition: empty (columns unqualified) or an identifier; anything else raises.
class TAlias {
public:
    explicit TAlias(const QString &alias);
    bool Vazio() const { return m_alias.isEmpty(); }
    // The column qualified by the alias ("A.COL"), or the bare column without an alias.
    QString operator()(const QString &coluna) const;

private:
    QString m_alias;
};

// Texts joined by " AND " / " OR " inside one pair of parentheses; empty parts are left out and a
// single part is returned as it stands.
QString E(const QStringList &partes);
QString Ou(const QStringList &partes);
// "(x)".
QString Par(const QString &x);
// "col LIKE 'p'"; several patterns: their OR-list.
QString Like(const QString &coluna, const QString &padrao);
QString LikeAlgum(const QString &coluna, const QStringList &padroes);
// One LIKE test per pattern.
QStringList Likes(const QString &coluna, const QStringList &padroes);
// Source patterns: prefix + each code + "%" ("_.111%").
QStringList Fontes(std::initializer_list<const char *> codigos,
                   const QString &prefixo = QStringLiteral("_."));
// The row's source link, or its event code, marked for COVID-19.
QString VinculoCovid(const TAlias &a);
QString EventoCovid(const TAlias &a);

// The option-panel driver shared by the filter operations: fills the component with the captions,
// reads the ticked kinds, or builds one kind's condition.
struct TFiltroOpcoes {
    int TipoLer = 0;
    int TipoPreencher = 0;
    QStringList Legendas;     // by kind; an empty caption marks a kind that does not exist
    bool AceitaLista = false; // a list of kind numbers may stand for the panel
};

} // namespace pcasp
