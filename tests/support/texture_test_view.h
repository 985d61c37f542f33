// The tests' view of the texture dialog: its form-level values and its
// controls by the names the dialog's design gives them, which the dialog
// keeps private. A test reaches them only here, as test::View(w).butOK, or
// by their accessible names (support/find_named.h). Each member refers to the
// dialog's own. Header only: only the GUI tests link the windows.
#pragma once

#include "texture/frmtexture.h"

namespace uvo::test {

class TextureDialogView {
public:
    explicit TextureDialogView(frmTexture& d)
        : CurrentSide(d.CurrentSide),
          area(d.area),
          picBildPicture(d.picBildPicture),
          FineTuneHeld(d.FineTuneHeld),
          fineTuneRepeat(d.fineTuneRepeat),
          ConTex(d.ConTex),
          InnerTex(d.InnerTex),
          ImgTex(d.ImgTex),
          labTex(d.labTex),
          shpTexSel(d.shpTexSel),
          ScrTex(d.ScrTex),
          chkPaint(d.chkPaint),
          optTexColor(d.optTexColor),
          texColor(d.texColor),
          butTexCopy(d.butTexCopy),
          labIntro(d.labIntro),
          conTexturWahl(d.conTexturWahl),
          labHinweis(d.labHinweis),
          labBitmapFormat(d.labBitmapFormat),
          labTexturePath(d.labTexturePath),
          butHelp(d.butHelp),
          butOK(d.butOK),
          butCancel(d.butCancel),
          Timer1(d.Timer1),
          mnuRecentTex(d.mnuRecentTex),
          mnuTFile(d.mnuTFile),
          mnuCancel(d.mnuCancel),
          fraPath(d.fraPath),
          lstFiles(d.lstFiles),
          picPreview(d.picPreview),
          cmbPattern(d.cmbPattern),
          picBild(d.picBild),
          fraOptions(d.fraOptions),
          chkFlipV(d.chkFlipV),
          chkFlipH(d.chkFlipH),
          chkTrans(d.chkTrans),
          labFS2k(d.labFS2k),
          chkFs2k(d.chkFs2k),
          scrAlpha(d.scrAlpha),
          labAlpha(d.labAlpha),
          fraFineT(d.fraFineT),
          labFineTPos(d.labFineTPos),
          butFineT(d.butFineT),
          fraPreview(d.fraPreview),
          picZoom(d.picZoom),
          labPoint(d.labPoint),
          tabBottomRight(d.tabBottomRight),
          conFarbWahl(d.conFarbWahl),
          scrColor(d.scrColor),
          LabColR(d.LabColR),
          LabColG(d.LabColG),
          LabColB(d.LabColB),
          ShpColor(d.ShpColor),
          PicPalette(d.PicPalette),
          drag(d.drag)
    {
    }

    // The form-level values.
    decltype(frmTexture::CurrentSide)& CurrentSide;
    decltype(frmTexture::area)& area;
    decltype(frmTexture::picBildPicture)& picBildPicture;
    decltype(frmTexture::FineTuneHeld)& FineTuneHeld;
    decltype(frmTexture::fineTuneRepeat)& fineTuneRepeat;

    // The controls.
    decltype(frmTexture::ConTex)& ConTex;
    decltype(frmTexture::InnerTex)& InnerTex;
    decltype(frmTexture::ImgTex)& ImgTex;
    decltype(frmTexture::labTex)& labTex;
    decltype(frmTexture::shpTexSel)& shpTexSel;
    decltype(frmTexture::ScrTex)& ScrTex;
    decltype(frmTexture::chkPaint)& chkPaint;
    decltype(frmTexture::optTexColor)& optTexColor;
    decltype(frmTexture::texColor)& texColor;
    decltype(frmTexture::butTexCopy)& butTexCopy;
    decltype(frmTexture::labIntro)& labIntro;
    decltype(frmTexture::conTexturWahl)& conTexturWahl;
    decltype(frmTexture::labHinweis)& labHinweis;
    decltype(frmTexture::labBitmapFormat)& labBitmapFormat;
    decltype(frmTexture::labTexturePath)& labTexturePath;
    decltype(frmTexture::butHelp)& butHelp;
    decltype(frmTexture::butOK)& butOK;
    decltype(frmTexture::butCancel)& butCancel;
    decltype(frmTexture::Timer1)& Timer1;
    decltype(frmTexture::mnuRecentTex)& mnuRecentTex;
    decltype(frmTexture::mnuTFile)& mnuTFile;
    decltype(frmTexture::mnuCancel)& mnuCancel;
    decltype(frmTexture::fraPath)& fraPath;
    decltype(frmTexture::lstFiles)& lstFiles;
    decltype(frmTexture::picPreview)& picPreview;
    decltype(frmTexture::cmbPattern)& cmbPattern;
    decltype(frmTexture::picBild)& picBild;
    decltype(frmTexture::fraOptions)& fraOptions;
    decltype(frmTexture::chkFlipV)& chkFlipV;
    decltype(frmTexture::chkFlipH)& chkFlipH;
    decltype(frmTexture::chkTrans)& chkTrans;
    decltype(frmTexture::labFS2k)& labFS2k;
    decltype(frmTexture::chkFs2k)& chkFs2k;
    decltype(frmTexture::scrAlpha)& scrAlpha;
    decltype(frmTexture::labAlpha)& labAlpha;
    decltype(frmTexture::fraFineT)& fraFineT;
    decltype(frmTexture::labFineTPos)& labFineTPos;
    decltype(frmTexture::butFineT)& butFineT;
    decltype(frmTexture::fraPreview)& fraPreview;
    decltype(frmTexture::picZoom)& picZoom;
    decltype(frmTexture::labPoint)& labPoint;
    decltype(frmTexture::tabBottomRight)& tabBottomRight;
    decltype(frmTexture::conFarbWahl)& conFarbWahl;
    decltype(frmTexture::scrColor)& scrColor;
    decltype(frmTexture::LabColR)& LabColR;
    decltype(frmTexture::LabColG)& LabColG;
    decltype(frmTexture::LabColB)& LabColB;
    decltype(frmTexture::ShpColor)& ShpColor;
    decltype(frmTexture::PicPalette)& PicPalette;
    decltype(frmTexture::drag)& drag;
};

inline TextureDialogView View(frmTexture& w) { return TextureDialogView(w); }
inline TextureDialogView View(frmTexture* w) { return TextureDialogView(*w); }

}  // namespace uvo::test
