#include "records/database/publisherstd.h"

#include <array>

namespace zv {

namespace {

const std::array<QString, 8>& NomsOperations() {
    static const std::array<QString, 8> noms{
        QStringLiteral("NotifGenerique"),   QStringLiteral("AvantCreation"),
        QStringLiteral("ApresCreation"),    QStringLiteral("AvantModification"),
        QStringLiteral("ApresModification"), QStringLiteral("AvantSuppression"),
        QStringLiteral("ApresSuppression"), QStringLiteral("AvantSuppressionBatch"),
    };
    return noms;
}

} // namespace

const QString& RacineEvenementsTables() {
    static const QString racine = QStringLiteral("XICS");
    return racine;
}

const QString& RacineEvenementsParametresBase() {
    static const QString racine = QStringLiteral("PARAMBASE");
    return racine;
}

const QString& RacineEvenementsApi() {
    static const QString racine = QStringLiteral("API");
    return racine;
}

const QString& RacineEvenementsParametreUtilisateur() {
    static const QString racine = QStringLiteral("ParametreUtilisateur");
    return racine;
}

const QString& NomOperation(TypeOperation AOperation) {
    return NomsOperations()[static_cast<size_t>(AOperation)];
}

void TPublisherStd::InhiberEvenementsBase() {
    ActivationEvenement({RacineEvenementsApi()}, false);
}

void TPublisherStd::DesinhiberEvenementsBase() {
    ActivationEvenement({RacineEvenementsApi()}, true);
}

TypeOperation TPublisherStd::QuelleOperation(const QString& AMorceauEvt) {
    const auto& noms = NomsOperations();
    for (size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == AMorceauEvt)
            return static_cast<TypeOperation>(i);
    return TypeOperation::cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(const QString& AMorceauEvt) {
    if (AMorceauEvt.isEmpty())
        return 0;
    uint64_t valeur = 0;
    for (QChar c : AMorceauEvt) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        valeur = valeur * 10 + uint64_t(c.unicode() - u'0');
        if (valeur > UINT32_MAX)
            return 0;
    }
    return uint32_t(valeur);
}

uint32_t TPublisherStd::Article(std::span<const QString> AEvt) {
    return AEvt.empty() ? 0 : QuelArticle(AEvt[0]);
}

TypeOperation TPublisherStd::OpEtArticle(std::span<const QString> AEvt, uint32_t& AArticle) {
    AArticle = AEvt.size() >= 2 ? QuelArticle(AEvt[1]) : 0;
    return AEvt.empty() ? TypeOperation::cNotifGenerique : QuelleOperation(AEvt[0]);
}

} // namespace zv
