#include "storage/sessions/netparametresbase.h"

#include "foundation/text/comparaisonlocale.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/netbasetrans.h"
#include "storage/sessions/sessiondetravail.h"

namespace zv {

TNetParametresBase::TNetParametresBase(TNetBaseTrans* ABase, TParametresBase* AParametres, const QString& ANom)
    : TImplemente(false), FNom(ANom), FBase(ABase), FParametres(AParametres) {}

void TNetParametresBase::Ecrire(TBinaryFormatter& AFormateur) {
    AFormateur.EcrireChaine(FNom);
}

void TNetParametresBase::Lire(TBinaryFormatter& AFormateur) {
    QString nom;
    AFormateur.LireChaine(nom);
    if (ComparerChainesLocale(nom, FNom, ocIgnorerCasse | ocTriChaines) != 0)
        throw EExceptionLectureFichier(QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
}

void TNetParametresBase::Affecter(int32_t, const TCommandeModificationParametreBase::TypeParametres&) {}

void TNetParametresBase::EcrireCanary(TBinaryFormatter& AFormateur) {
    AFormateur.EcrireCardinal(Canary);
}

void TNetParametresBase::LireCanary(TBinaryFormatter& AFormateur) {
    uint32_t valeur = 0;
    AFormateur.LireCardinal(valeur);
    if (valeur != Canary)
        throw EExceptionLectureFichier(QStringLiteral("Canary non vérifié (décalage ?)"));
}

void TNetParametresBase::NotifierModification(int32_t AIndex,
                                              const TCommandeModificationParametreBase::TypeParametres& AParametres,
                                              bool AForcer) {
    if (FBase)
        FBase->NotifierModificationParametres(FNom, AIndex, AParametres, AForcer);
}

bool TNetParametresBase::ModificationLocale() {
    if (!FBase)
        return true;
    // A change counts, with or without its command.
    FBase->SignalerModificationBase();
    return !FBase->GetControle2();
}

int32_t TNetParametresBase::PositionBase() {
    return FBase ? FBase->Position() : 0;
}

QString TNetParametresBase::NomFichierBase() {
    return FBase ? FBase->NomFichier() : QString();
}

bool TNetParametresBase::BaseChargee() {
    return FBase && FBase->EstChargee();
}

void TDictionnaireNetParametresBase::AjouterNetParametresBase(std::unique_ptr<TNetParametresBase> ABloc) {
    const QString nom = ABloc->Nom();
    FBlocs.insert(nom, std::shared_ptr<TNetParametresBase>(ABloc.release()));
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const QString& ANom) const {
    const auto i = FBlocs.constFind(ANom);
    return i == FBlocs.cend() ? nullptr : i.value().get();
}

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ABase)
    : TCustomNetDonnee(ABase, QStringLiteral("PARAMBASE")) {}

void TNetDonneeParametresBase::AjouterNetParametresBase(std::unique_ptr<TNetParametresBase> ABloc) {
    if (ABloc)
        FDictionnaire.AjouterNetParametresBase(std::move(ABloc));
}

void TNetDonneeParametresBase::AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>&) {
    auto* mp = dynamic_cast<TCommandeModificationParametreBase*>(&ACommande);
    if (!mp)
        return;
    if (TNetParametresBase* bloc = FDictionnaire.GetParametre(mp->NomBloc()))
        bloc->Affecter(mp->Index(), mp->Parametres());
}

} // namespace zv
