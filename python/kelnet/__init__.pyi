from typing import Any, Dict, List, Optional, Sequence

import numpy as np
import numpy.typing as npt

def trips(ox: npt.ArrayLike, oy: npt.ArrayLike, dx: npt.ArrayLike, dy: npt.ArrayLike, *,
          columns: Optional[Sequence[str]] = ..., threads: int = ...,
          **assumptions: int) -> Dict[str, np.ndarray]: ...
def matrix(ids: npt.ArrayLike, x: npt.ArrayLike, y: npt.ArrayLike, *,
           columns: Optional[Sequence[str]] = ..., threads: int = ...,
           **assumptions: int) -> Dict[str, np.ndarray]: ...
def sweep(ox: npt.ArrayLike, oy: npt.ArrayLike, dx: npt.ArrayLike, dy: npt.ArrayLike,
          name: str, start: int, stop: int, step: int = ..., *,
          columns: Optional[Sequence[str]] = ..., threads: int = ...,
          **assumptions: int) -> Dict[str, np.ndarray]: ...
def frame(ox: npt.ArrayLike, oy: npt.ArrayLike, dx: npt.ArrayLike, dy: npt.ArrayLike, *,
          columns: Optional[Sequence[str]] = ..., threads: int = ...,
          **assumptions: int) -> Any: ...
def defaults() -> Dict[str, int]: ...
def parameters() -> List[Dict[str, Any]]: ...
