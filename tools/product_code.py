"""The folders of the product code, as tools/product-folders lists them, for
the tools written in Python that work on that code."""

import pathlib
import sys


def product_folders(root: pathlib.Path):
    """The folders that ROOT's tools/product-folders lists; ends the program
    on a line that names no folder, or where it names none."""
    listing = root / "tools" / "product-folders"
    folders = tuple(line.strip() for line in listing.read_text().splitlines()
                    if line.strip() and not line.startswith("#"))
    for folder in folders:
        if not (root / folder).is_dir():
            sys.exit(f"tools/product-folders names {folder}, which is no folder")
    if not folders:
        sys.exit("tools/product-folders names no folder")
    return folders
