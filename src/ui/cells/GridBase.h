// The root of the cells: a square picture from the icon atlas with a name under it.
#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace vaq {

struct IDataGrid : Object {
    virtual std::string url() const = 0;
    virtual std::string name() const = 0;
};

struct IDataStuff : IDataGrid {
    virtual int num() const = 0;
};

class DataStuff : public IDataStuff {
public:
    std::string url() const override { return url_; }
    std::string name() const override { return name_; }
    int num() const override { return num_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    void setName(std::string name) { name_ = std::move(name); }
    void setNum(int num) { num_ = num; }

private:
    std::string url_;
    std::string name_;
    int num_ = 0;
};

class GridBase : public Sprite {
public:
    GridBase();

    /// Free for the owner.
    int id = -1;

    /// A picture that the atlas lacks leaves the cell empty.
    void showGrid(const std::string& url, const std::string& name);
    virtual void clear();

    const Ref<IDataGrid>& data() const { return data_; }
    void setData(const Ref<IDataGrid>& data);

    bool isSelected() const { return selectMark_ && selectMark_->visible(); }
    void setSelected(bool isSelected);
    void showName() { nameText_->setVisible(true); }
    void hideName() { nameText_->setVisible(false); }
    /// Makes room for a name of two lines.
    void setTxHeightToDouble();

protected:
    /// Adds an image at that place, on top.
    Ref<Image> addLayer(const Ref<Texture>& texture, Point place, bool visible = true);
    void placeName(const Rect& box);
    /// Moves the layer beneath the name: a glow's rim reaches over the name's top, and would hide Thai upper vowels.
    void keepNameAbove(const Ref<Node>& layer);

    Ref<Image> picture_;
    Ref<TextField> nameText_;
    Ref<Image> selectMark_; // none in this class
    double pictureSide_ = 100;

private:
    Ref<IDataGrid> data_;
};

} // namespace vaq
