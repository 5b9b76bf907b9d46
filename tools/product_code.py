"""The folders of the product code, as gcovr.cfg's filters name them, for
the tools written in Python that work on that code."""

import pathlib
import re
import sys


def product_folders(root: pathlib.Path):
    """The folders that ROOT's gcovr.cfg names as filters; ends the program
    where it names none."""
    text = (root / "gcovr.cfg").read_text()
    folders = tuple(re.findall(r"^filter = (.*)/$", text, re.MULTILINE))
    if not folders:
        sys.exit("gcovr.cfg names no product folder (filter = <folder>/)")
    return folders
