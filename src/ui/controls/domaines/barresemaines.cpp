#include "ui/controls/domaines/barresemaines.h"

#include "queries/time/requetescalendrier.h"
#include "ui/controls/flatboutonimage.h"

namespace zv {

int RangSelonSeuils(const int32_t* ASeuils, int32_t AValeur) {
    int32_t meilleur = 0;
    int rang = 1;
    for (int i = 1; i <= 8; ++i) {
        const int32_t t = ASeuils[i - 1];
        if (AValeur >= t && t >= meilleur) {
            rang = i;
            meilleur = t;
        }
    }
    return rang;
}

void InitialiserEditeurDomaine(TMVSkinCustomDomaine* AEditeur, bool AAvecFeries, bool AMarquerHorsDomaine,
                               const TRequetesJourFerie* ARequetes) {
    AEditeur->SetAlignment(TAlignment::taLeftJustify);
    for (QFont* f : {&AEditeur->FontInfosMois(), &AEditeur->FontLibelle(), &AEditeur->FontValeur(),
                     &AEditeur->FontInfosPeriodes()}) {
        f->setPointSize(8);
        f->setBold(false);
        f->setItalic(false);
        f->setUnderline(false);
        f->setStrikeOut(false);
    }
    QFont& nombres = AEditeur->FontNombres();
    nombres.setPointSize(7);
    nombres.setBold(false);
    nombres.setItalic(false);
    nombres.setUnderline(false);
    nombres.setStrikeOut(false);
    AEditeur->FontsModifiees();
    AEditeur->SetModeEdition(TypeModeEditionCustomDomaine::meDomainePlusAlt);
    AEditeur->SetMarquerHorsDomaine(AMarquerHorsDomaine);
    if (AAvecFeries) {
        AEditeur->SetCouleurPoliceFerie(0x00FFFFFF);
        AEditeur->SetTraitementCouleurPoliceFerie(TTraitementCouleur::Tc_Correspondante);
        AEditeur->SetStylePoliceFerie(9);
        AEditeur->SetDomaineFerie(ARequetes ? ARequetes->SemainesFeriees(TypeDomaine::Complet()) : TypeDomaine());
    }
}

void DimensionnerObjetDomaine(int ANombre, TMVSkinObjetDomaine* AObjetDomaine, int AHauteurSeparateur) {
    const int actuel = AObjetDomaine->NombreDomaines();
    if (ANombre != actuel) {
        if (ANombre == actuel - 1)
            AObjetDomaine->SupprimerLeDomaine(actuel - 1);
        else if (ANombre == actuel + 1)
            AObjetDomaine->AjouterUnDomaineApres(actuel);
        else
            AObjetDomaine->SetNombreDomaines(ANombre);
    }
    AObjetDomaine->SetAvecTraitSeparation(true);
    for (int i = 1; i <= AObjetDomaine->NombreDomaines(); ++i) {
        QFrame* s = AObjetDomaine->GetPanelSeparateur(i);
        if (s->height() != AHauteurSeparateur) {
            s->resize(s->width(), AHauteurSeparateur);
            AObjetDomaine->SetPanelSeparateur(i, s);
        }
    }
    for (QFont* f : {&AObjetDomaine->FontInfosMois(), &AObjetDomaine->FontNombres()}) {
        f->setPointSize(8);
        f->setBold(false);
        f->setItalic(false);
        f->setUnderline(false);
        f->setStrikeOut(false);
    }
    AObjetDomaine->FontsModifiees();
    AObjetDomaine->SetDomaineBevelInner(TBevelCut::bvNone);
    AObjetDomaine->SetDomaineBevelOuter(TBevelCut::bvNone);
    AObjetDomaine->SetInfosMois(true);
    if (!AObjetDomaine->SurClickBoutonCalendrier2)
        AObjetDomaine->BoutonCalendrier2()->setEnabled(false);
    AObjetDomaine->SetAvecMenuModifierDomaineParCalendrier(true);
}

void PreparerObjetDomaine(int ANombre, TMVSkinObjetDomaine* AObjetDomaine, int AHauteurSeparateur, bool AAvecFeries,
                          bool AMarquerHorsDomaine, const TRequetesJourFerie* ARequetes) {
    DimensionnerObjetDomaine(ANombre, AObjetDomaine, AHauteurSeparateur);
    for (int i = 1; i <= AObjetDomaine->NombreDomaines(); ++i)
        InitialiserEditeurDomaine(AObjetDomaine->GetNumeroDomaine(i), AAvecFeries, AMarquerHorsDomaine, ARequetes);
}

void ColorerEditeurDomaine(TMVSkinCustomDomaine* AEditeur, TColor ACouleur, bool AAvecFeries, const QString& ANomImage,
                           bool AMarquerHorsDomaine, const TRequetesJourFerie* ARequetes) {
    AEditeur->SetCouleurSelection(ACouleur);
    AEditeur->SetCouleurMoisSelection(ACouleur);
    InitialiserEditeurDomaine(AEditeur, AAvecFeries, AMarquerHorsDomaine, ARequetes);
    if (!ANomImage.isEmpty())
        AEditeur->BoutonInfo()->AffecterImageRessource(ANomImage);
}

void PreparerObjetDomaineColore(int ANombre, TMVSkinObjetDomaine* AObjetDomaine, int AHauteurSeparateur,
                                TColor ACouleur, bool AAvecFeries, const QString& ANomImage, bool AMarquerHorsDomaine,
                                const TRequetesJourFerie* ARequetes) {
    DimensionnerObjetDomaine(ANombre, AObjetDomaine, AHauteurSeparateur);
    for (int i = 1; i <= AObjetDomaine->NombreDomaines(); ++i)
        ColorerEditeurDomaine(AObjetDomaine->GetNumeroDomaine(i), ACouleur, AAvecFeries, ANomImage, AMarquerHorsDomaine,
                              ARequetes);
}

void ColorerEditeurDomaineDeRang(TMVSkinObjetDomaine* AObjetDomaine, int ARang, bool ASeparateurVisible,
                                 TColor ACouleur, bool AAvecFeries, const QString& ANomImage, bool AMarquerHorsDomaine,
                                 const TRequetesJourFerie* ARequetes) {
    if (ARang < 1 || ARang > AObjetDomaine->NombreDomaines())
        return;
    ColorerEditeurDomaine(AObjetDomaine->GetNumeroDomaine(ARang), ACouleur, AAvecFeries, ANomImage,
                          AMarquerHorsDomaine, ARequetes);
    QFrame* s = AObjetDomaine->GetPanelSeparateur(ARang);
    if (s->isVisibleTo(s->parentWidget()) != ASeparateurVisible) {
        s->setVisible(ASeparateurVisible);
        AObjetDomaine->SetPanelSeparateur(ARang, s);
    }
}

} // namespace zv
